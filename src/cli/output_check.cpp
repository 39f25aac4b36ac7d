#include "cli/output_check.h"

#include "cli/interrupt.h"
#include "cli/write_error.h"

namespace sorvanta::cli {

std::optional<std::string> WriteWatch::failure() const {
    std::lock_guard lock(mutex_);
    return failure_;
}

// Called right after the failed call, before anything else can change the thread's error.
void WriteWatch::record_failure() {
    std::string reason = write_error_text();
    std::lock_guard lock(mutex_);
    if (!failure_) {
        failure_ = std::move(reason);
    }
}

WriteWatch::int_type WriteWatch::overflow(int_type ch) {
    if (traits_type::eq_int_type(ch, traits_type::eof())) {
        return traits_type::not_eof(ch);
    }
    clear_write_error();
    const int_type written = next_->sputc(traits_type::to_char_type(ch));
    if (traits_type::eq_int_type(written, traits_type::eof())) {
        record_failure();
    }
    return written;
}

std::streamsize WriteWatch::xsputn(const char* text, std::streamsize count) {
    clear_write_error();
    const std::streamsize written = next_->sputn(text, count);
    if (written < count) {
        record_failure();
    }
    return written;
}

int WriteWatch::sync() {
    clear_write_error();
    if (next_->pubsync() != 0) {
        record_failure();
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
