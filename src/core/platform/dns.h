#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sorvanta {

struct DnsFlush {
    bool flushed = false;
    // Why not, when it was not: "resolvectl flush-caches exited with status 1".
    std::string problem;
};

// Flushes the system's DNS resolver cache: ipconfig /flushdns from the system folder on
// Windows, resolvectl flush-caches on Linux. Flushed when the command ran and exited with 0.
DnsFlush flush_dns_cache();

// What a flush command's run says: flushed on status 0, otherwise the problem in words.
DnsFlush dns_flush_outcome(const std::filesystem::path& program, const std::string& argument,
                           std::optional<int> status);

// The flush command, by absolute path; empty when this system has none.
std::filesystem::path dns_flush_program();

// Runs program (an absolute path, never looked up) with the arguments, without a shell or a
// console window, its output read and thrown away. The exit status, or nothing when it did not start.
std::optional<int> run_quietly(const std::filesystem::path& program, const std::vector<std::string>& arguments);

}  // namespace sorvanta
