#pragma once

#include <mutex>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>

namespace sorvanta::cli {

// Passes everything written to a stream on to the stream's own buffer and remembers the first
// write or flush that failed, with the system's reason. Output can fail long before the end of a
// run (a full disk, a closed stream, a pipe nobody reads) and the C runtime drops the failed bytes
// and the reason with them, so the reason is kept at the moment it is known.
class WriteWatch : public std::streambuf {
public:
    explicit WriteWatch(std::streambuf* next) : next_(next) {}

    // Nothing while every write got through; otherwise the system's words for the first failure,
    // empty when it gave none.
    std::optional<std::string> failure() const;

protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    void record_failure();

    std::streambuf* next_;
    mutable std::mutex mutex_;
    std::optional<std::string> failure_;
};

// Watches a stream's writes from construction on and gives the stream its own buffer back at the
// end. A report that could not be written must not look like success: settle() turns the run's
// exit status into 1 and says so on one line of the error stream when any write failed.
class CheckedOutput {
public:
    explicit CheckedOutput(std::ostream& stream);
    ~CheckedOutput();
    CheckedOutput(const CheckedOutput&) = delete;
    CheckedOutput& operator=(const CheckedOutput&) = delete;

    // Flushes the stream, then: the status unchanged when everything was written; otherwise one
    // line on errors and 1, or the interrupted status kept, since a stopped run says so first.
    int settle(int status, std::ostream& errors);

private:
    std::ostream& stream_;
    WriteWatch watch_;
    std::streambuf* previous_;
};

}  // namespace sorvanta::cli
