#include <windows.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <streambuf>

#include "core/platform/console_setup.h"

namespace sorvanta {

namespace {

bool is_console(HANDLE handle) {
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &mode) != FALSE;
}

void enable_virtual_terminal(HANDLE handle) {
    DWORD mode = 0;
    if (is_console(handle) && GetConsoleMode(handle, &mode)) {
        SetConsoleMode(handle, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING | ENABLE_PROCESSED_OUTPUT);
    }
}

// Writes UTF-8 straight to a console handle. The C runtime's console path re-encodes bytes through
// the ANSI code page and drops escape codes; WriteFile with the UTF-8 output code page does not.
// A code point split across two writes would be mangled, so only whole sequences are written.
class ConsoleStreamBuf : public std::streambuf {
public:
    explicit ConsoleStreamBuf(HANDLE handle) : handle_(handle) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

protected:
    int_type overflow(int_type ch) override {
        flush_complete();
        if (ch != traits_type::eof()) {
            *pptr() = traits_type::to_char_type(ch);
            pbump(1);
        }
        return traits_type::not_eof(ch);
    }

    int sync() override {
        flush_complete();
        return 0;
    }

private:
    void flush_complete() {
        const char* begin = pbase();
        const char* end = pptr();
        const char* cut = end;
        // Hold back a multi-byte sequence whose last bytes have not arrived yet.
        for (const char* p = end; p > begin && end - p < 4;) {
            --p;
            const auto byte = static_cast<unsigned char>(*p);
            if ((byte & 0xC0) == 0x80) {
                continue;
            }
            const long length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
            if (end - p < length) {
                cut = p;
            }
            break;
        }
        if (cut > begin) {
            DWORD written = 0;
            WriteFile(handle_, begin, static_cast<DWORD>(cut - begin), &written, nullptr);
        }
        const auto rest = static_cast<int>(end - cut);
        std::copy(cut, end, buffer_.data());
        setp(buffer_.data(), buffer_.data() + buffer_.size());
        pbump(rest);
    }

    HANDLE handle_;
    std::array<char, 4096> buffer_{};
};

// Puts the console buffer under a standard stream for the life of the program and restores the
// stream's own buffer at exit, before the runtime's final flush of the standard streams.
class ConsoleRoute {
public:
    ConsoleRoute(std::ostream& stream, HANDLE handle)
        : stream_(stream), buffer_(handle), previous_(stream.rdbuf(&buffer_)) {}
    ~ConsoleRoute() {
        stream_.flush();
        stream_.rdbuf(previous_);
    }
    ConsoleRoute(const ConsoleRoute&) = delete;
    ConsoleRoute& operator=(const ConsoleRoute&) = delete;

private:
    std::ostream& stream_;
    ConsoleStreamBuf buffer_;
    std::streambuf* previous_;
};

// Set when this process borrowed its parent's console rather than being given one.
bool console_borrowed = false;

bool usable(HANDLE handle) { return handle != INVALID_HANDLE_VALUE && handle != nullptr; }

// A GUI-subsystem program starts without a console. Run from a shell with its output not
// redirected, it borrows the shell's console so the terminal modes print where they were typed.
// Started from Explorer there is no parent console and nothing happens: no window flashes.
void borrow_parent_console() {
    if (GetConsoleWindow() != nullptr || usable(GetStdHandle(STD_OUTPUT_HANDLE))) {
        return;
    }
    if (AttachConsole(ATTACH_PARENT_PROCESS) == FALSE) {
        return;
    }
    console_borrowed = true;
    FILE* stream = nullptr;
    freopen_s(&stream, "CONIN$", "r", stdin);
    freopen_s(&stream, "CONOUT$", "w", stdout);
    freopen_s(&stream, "CONOUT$", "w", stderr);
    const auto open_console = [](const wchar_t* name) {
        return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    };
    // Owned by the process for its whole life, like the handles a console program is given.
    SetStdHandle(STD_INPUT_HANDLE, open_console(L"CONIN$"));
    SetStdHandle(STD_OUTPUT_HANDLE, open_console(L"CONOUT$"));
    SetStdHandle(STD_ERROR_HANDLE, open_console(L"CONOUT$"));
}

}  // namespace

void prepare_utf8_console() {
    borrow_parent_console();
    SetConsoleOutputCP(CP_UTF8);
    SetConsoleCP(CP_UTF8);
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    enable_virtual_terminal(out);
    enable_virtual_terminal(err);
    if (is_console(out)) {
        static ConsoleRoute out_route(std::cout, out);
    }
    if (is_console(err)) {
        static ConsoleRoute err_route(std::cerr, err);
    }
}

void release_console_if_alone() {
    DWORD processes[2] = {};
    if (console_borrowed || GetConsoleProcessList(processes, 2) == 1) {
        FreeConsole();
    }
}

bool stdout_is_terminal() { return is_console(GetStdHandle(STD_OUTPUT_HANDLE)); }

}  // namespace sorvanta
