#pragma once

// Helpers for the deletion tests. Everything they create lives below a test's own TempDir.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "support/fixture.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace sorvanta::test {

// A tree outside every target whose files must come through a clean unchanged.
class Sentinel {
public:
    explicit Sentinel(std::filesystem::path root) : root_(std::move(root)) {
        write_text(root_ / "keep.txt", "keep me");
        write_text(root_ / "inner" / "deep.txt", "deep content");
        write_text(root_ / "inner" / "more" / "leaf.bin", std::string(4096, 'q'));
        before_ = fingerprint();
    }

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path operator/(const std::string& relative) const { return root_ / relative; }

    // Relative path -> checksum of every file, and every folder with an empty checksum.
    std::map<std::string, std::uint64_t> fingerprint() const {
        std::map<std::string, std::uint64_t> sums;
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator(root_, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            const auto relative = std::filesystem::relative(it->path(), root_).generic_string();
            sums[relative] = it->is_regular_file() ? checksum(it->path()) : 0;
        }
        return sums;
    }

    bool intact() const { return fingerprint() == before_ && before_.size() == 5; }

    static void write_text(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

private:
    static std::uint64_t checksum(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::uint64_t hash = 1469598103934665603ULL;
        for (auto it = std::istreambuf_iterator<char>(file); it != std::istreambuf_iterator<char>(); ++it) {
            hash = (hash ^ static_cast<unsigned char>(*it)) * 1099511628211ULL;
        }
        return hash;
    }

    std::filesystem::path root_;
    std::map<std::string, std::uint64_t> before_;
};

// The bytes fill_target writes: what a complete removal of it frees.
inline constexpr std::int64_t FILL_TARGET_BYTES = 23;

// A target folder with files, a sub-folder and a read-only file in it.
inline void fill_target(const std::filesystem::path& target) {
    Sentinel::write_text(target / "a.txt", "alpha");
    Sentinel::write_text(target / "sub" / "b.txt", "beta");
    Sentinel::write_text(target / "sub" / "deeper" / "c.txt", "gamma");
    const auto readonly = target / "sub" / "readonly.txt";
    Sentinel::write_text(readonly, "read only");
    std::filesystem::permissions(readonly, std::filesystem::perms::owner_read | std::filesystem::perms::group_read,
                                 std::filesystem::perm_options::replace);
}

// Wine maps every name to a Unix path, and those stop at 4096 bytes: deeper trees cannot exist there.
inline bool running_under_wine() {
#ifdef _WIN32
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
    return false;
#endif
}

// The folder of the running test program, where the build puts its helper programs and fixtures.
inline std::filesystem::path test_program_folder() {
#ifdef _WIN32
    std::wstring name(32768, L'\0');
    name.resize(GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size())));
    return std::filesystem::path(name).parent_path();
#else
    return std::filesystem::canonical("/proc/self/exe").parent_path();
#endif
}

// Makes target/{content,index}/sha/<a>/<b>/blob for a and b below width: a package cache's shape,
// a few folders and then many, which brings in the walkers a removal shares its folders between.
// Blob (a, b) holds a * width + b + 1 bytes. Gives the bytes of one half.
inline std::int64_t make_cache_shaped_tree(const std::filesystem::path& target, int width) {
    std::int64_t half_bytes = 0;
    for (const char* half : {"content", "index"}) {
        half_bytes = 0;
        for (int a = 0; a < width; ++a) {
            for (int b = 0; b < width; ++b) {
                const int size = a * width + b + 1;
                write_file(target / half / "sha" / std::to_string(a) / std::to_string(b) / "blob",
                           static_cast<std::uintmax_t>(size));
                half_bytes += size;
            }
        }
    }
    return half_bytes;
}

// Makes root/name/name/.../name, levels deep, with a file at the bottom, without ever passing a
// path longer than the system's limit. Returns false when the system refused.
inline bool make_nested(const std::filesystem::path& root, const std::filesystem::path& name, int levels) {
#ifdef _WIN32
    std::wstring path = L"\\\\?\\" + std::filesystem::absolute(root).wstring();
    for (int i = 0; i < levels; ++i) {
        path += L"\\" + name.wstring();
        if (!CreateDirectoryW(path.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
            return false;
        }
    }
    const HANDLE file = CreateFileW((path + L"\\bottom.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    CloseHandle(file);
    return true;
#else
    int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int i = 0; i < levels && fd >= 0; ++i) {
        ::mkdirat(fd, name.c_str(), 0755);
        const int next = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        fd = next;
    }
    if (fd < 0) {
        return false;
    }
    const int file = ::openat(fd, "bottom.txt", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ::close(fd);
    if (file < 0) {
        return false;
    }
    ::close(file);
    return true;
#endif
}

}  // namespace sorvanta::test
