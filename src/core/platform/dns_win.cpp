#include <windows.h>

#include "core/platform/dns.h"
#include "core/platform/scoped_handle.h"

namespace sorvanta {

namespace {

std::wstring widen(const std::string& text) {
    if (text.empty()) {
        return {};
    }
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size > 0 ? size : 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

std::wstring quoted(const std::wstring& text) {
    return text.find_first_of(L" \t\"") == std::wstring::npos && !text.empty() ? text : L"\"" + text + L"\"";
}

}  // namespace

std::filesystem::path dns_flush_program() {
    wchar_t folder[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        return {};
    }
    return std::filesystem::path(folder) / L"ipconfig.exe";
}

DnsFlush flush_dns_cache() {
    const std::filesystem::path program = dns_flush_program();
    if (program.empty()) {
        return {false, "the system folder holding ipconfig.exe was not found"};
    }
    return dns_flush_outcome(program, "/flushdns", run_quietly(program, {"/flushdns"}));
}

std::optional<int> run_quietly(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
    if (!program.is_absolute()) {
        return std::nullopt;
    }
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE read_end = nullptr;
    HANDLE write_end = nullptr;
    if (!CreatePipe(&read_end, &write_end, &inheritable, 0)) {
        return std::nullopt;
    }
    const ScopedHandle output(read_end);
    ScopedHandle child_output(write_end);
    SetHandleInformation(output.get(), HANDLE_FLAG_INHERIT, 0);
    const ScopedHandle no_input(CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                                            OPEN_EXISTING, 0, nullptr));

    std::wstring command_line = quoted(program.native());
    for (const std::string& argument : arguments) {
        command_line += L" " + quoted(widen(argument));
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = no_input.get();
    startup.hStdOutput = child_output.get();
    startup.hStdError = child_output.get();
    PROCESS_INFORMATION info{};
    // The application name is the absolute path, so neither the working folder nor PATH is searched.
    if (!CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                        nullptr, &startup, &info)) {
        return std::nullopt;
    }
    const ScopedHandle process(info.hProcess);
    const ScopedHandle thread(info.hThread);
    child_output.reset();

    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(output.get(), buffer, sizeof buffer, &got, nullptr) && got > 0) {
    }
    WaitForSingleObject(process.get(), INFINITE);
    DWORD status = 0;
    if (!GetExitCodeProcess(process.get(), &status)) {
        return std::nullopt;
    }
    return static_cast<int>(status);
}

}  // namespace sorvanta
