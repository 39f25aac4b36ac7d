#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <streambuf>
#include <string>
#include <system_error>

#include "cli/commands/clean_command.h"
#include "cli/interrupt.h"
#include "cli/output_check.h"
#include "cli/prompt.h"
#include "support/fixture.h"
#include "support/this_machine.h"

namespace sorvanta::cli {
namespace {

namespace fs = std::filesystem;

// A stream buffer standing in for standard output: keeps what it is given until it is told to fail,
// then refuses every write, or only the flush, the way a full disk or a closed pipe does, with the
// system's error number set.
class FailingBuffer : public std::streambuf {
public:
    enum class Fails { never, on_write, on_flush };

    FailingBuffer(Fails fails, int error_number) : error(error_number), fails_(fails) {}

    int error;
    std::string text;

protected:
    int_type overflow(int_type ch) override {
        if (fails_ == Fails::on_write) {
            errno = error;
            return traits_type::eof();
        }
        text += traits_type::to_char_type(ch);
        return ch;
    }

    std::streamsize xsputn(const char* data, std::streamsize count) override {
        if (fails_ == Fails::on_write) {
            errno = error;
            return 0;
        }
        text.append(data, static_cast<std::size_t>(count));
        return count;
    }

    int sync() override {
        if (fails_ == Fails::never) {
            return 0;
        }
        errno = error;
        return -1;
    }

private:
    Fails fails_;
};

TEST(CheckedOutput, AFailedWriteOrFlushIsOneLineWithTheReasonAndStatusOneUnlessInterrupted) {
    struct Case {
        FailingBuffer::Fails fails;
        int error;
        int status_in;
        int status_out;
    };
    for (const Case& c : {Case{FailingBuffer::Fails::on_write, ENOSPC, 0, 1},
                          Case{FailingBuffer::Fails::on_write, EBADF, 1, 1},
                          Case{FailingBuffer::Fails::on_flush, EPIPE, 0, 1},
                          Case{FailingBuffer::Fails::on_write, ENOSPC, INTERRUPTED_STATUS, INTERRUPTED_STATUS}}) {
        SCOPED_TRACE(c.error);
        FailingBuffer buffer(c.fails, c.error);
        std::ostream out(&buffer);
        std::ostringstream errors;
        {
            CheckedOutput output(out);
            out << "{\"version\": 1}\n";
            EXPECT_EQ(output.settle(c.status_in, errors), c.status_out);
        }
        EXPECT_EQ(errors.str(),
                  "sorvanta: could not write to standard output: " + std::generic_category().message(c.error) + "\n");
        EXPECT_EQ(out.rdbuf(), &buffer) << "the stream has its own buffer back";
    }
}

TEST(CheckedOutput, OutputThatGotThroughKeepsTheStatusAndSaysNothing) {
    for (const int status : {0, 1, INTERRUPTED_STATUS}) {
        FailingBuffer buffer(FailingBuffer::Fails::never, 0);
        std::ostream out(&buffer);
        std::ostringstream errors;
        {
            CheckedOutput output(out);
            out << "report" << '\n';
            EXPECT_EQ(output.settle(status, errors), status);
        }
        EXPECT_EQ(buffer.text, "report\n");
        EXPECT_EQ(errors.str(), "");
    }
}

TEST(CheckedOutput, TheFirstFailureIsTheOneReported) {
    FailingBuffer buffer(FailingBuffer::Fails::on_write, ENOSPC);
    std::ostream out(&buffer);
    std::ostringstream errors;
    CheckedOutput output(out);
    out << "first";
    out.clear();
    buffer.error = EBADF;
    out << "second";
    EXPECT_EQ(output.settle(0, errors), 1);
    EXPECT_NE(errors.str().find(std::generic_category().message(ENOSPC)), std::string::npos) << errors.str();
}

TEST(Confirm, AQuestionThatCouldNotBeWrittenTakesNoAnswer) {
    FailingBuffer buffer(FailingBuffer::Fails::on_write, ENOSPC);
    std::ostream out(&buffer);
    std::istringstream in("y\n");
    EXPECT_FALSE(confirm(out, in, {{"Sure?", {}}}));
    EXPECT_EQ(in.tellg(), 0) << "the answer is left unread";
}

TEST(CliClean, AnOutputThatFailsBeforeTheQuestionDeletesNothing) {
    test::TempDir dir;
    test::write_file(dir / "junk" / "a.bin", 1024);
    const fs::path junk = dir / "junk";
    std::ostringstream errors;
    const SystemScanner scanner = SystemScanner(
        test::empty_machine(),
        {{"Scanning...", 0.5,
          [=](const Machine&) {
              return TargetList{
                  make_target("a", "Junk", junk, 1024, CategoryType::SYSTEM_JUNK, SafetyLevel::SAFE, "d")};
          }}},
        errors);
    FailingBuffer buffer(FailingBuffer::Fails::on_write, ENOSPC);
    std::ostream out(&buffer);
    std::istringstream in("y\n");
    run_clean_command(scanner, SystemCleaner(DiskOperations{}), Terminal{out, in, false, false}, RunOptions{});
    EXPECT_TRUE(fs::exists(junk / "a.bin"));
}

}  // namespace
}  // namespace sorvanta::cli
