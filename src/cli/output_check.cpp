#include "cli/output_check.h"

#include <cerrno>
#include <system_error>

#include "cli/interrupt.h"

namespace sorvanta::cli {

std::optional<std::string> WriteWatch::failure() const {
    if (!failed_) {
        return std::nullopt;
    }
    const int error = error_;
    return error == 0 ? std::string() : std::generic_category().message(error);
}

void WriteWatch::record(int error) {
    bool expected = false;
    if (failed_.compare_exchange_strong(expected, true)) {
        error_ = error;
    }
}

WriteWatch::int_type WriteWatch::overflow(int_type ch) {
    if (traits_type::eq_int_type(ch, traits_type::eof())) {
        return traits_type::not_eof(ch);
    }
    errno = 0;
    const int_type written = next_->sputc(traits_type::to_char_type(ch));
    if (traits_type::eq_int_type(written, traits_type::eof())) {
        record(errno);
    }
    return written;
}

std::streamsize WriteWatch::xsputn(const char* text, std::streamsize count) {
    errno = 0;
    const std::streamsize written = next_->sputn(text, count);
    if (written < count) {
        record(errno);
    }
    return written;
}

int WriteWatch::sync() {
    errno = 0;
    if (next_->pubsync() != 0) {
        record(errno);
        return -1;
    }
    return 0;
}

CheckedOutput::CheckedOutput(std::ostream& stream)
    : stream_(stream), watch_(stream.rdbuf()), previous_(stream.rdbuf(&watch_)) {}

CheckedOutput::~CheckedOutput() { stream_.rdbuf(previous_); }

int CheckedOutput::settle(int status, std::ostream& errors) {
    stream_.flush();
    std::optional<std::string> failure = watch_.failure();
    if (!failure && stream_.fail()) {
        failure = std::string();
    }
    if (!failure) {
        return status;
    }
    errors << "sorvanta: could not write to standard output" << (failure->empty() ? "" : ": " + *failure) << std::endl;
    return status == INTERRUPTED_STATUS ? status : 1;
}

}  // namespace sorvanta::cli
