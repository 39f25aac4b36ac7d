#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "core/platform/dns.h"
#include "core/platform/scoped_fd.h"

extern char** environ;

namespace sorvanta {

std::filesystem::path dns_flush_program() {
    for (const char* candidate : {"/usr/bin/resolvectl", "/bin/resolvectl", "/usr/sbin/resolvectl"}) {
        if (::access(candidate, X_OK) == 0) {
            return candidate;
        }
    }
    return {};
}

DnsFlush flush_dns_cache() {
    const std::filesystem::path program = dns_flush_program();
    if (program.empty()) {
        return {false, "resolvectl was not found"};
    }
    return dns_flush_outcome(program, "flush-caches", run_quietly(program, {"flush-caches"}));
}

std::optional<int> run_quietly(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
    if (!program.is_absolute()) {
        return std::nullopt;
    }
    std::array<int, 2> pipe_ends{-1, -1};
    if (::pipe2(pipe_ends.data(), O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    const ScopedFd output(pipe_ends[0]);
    ScopedFd child_output(pipe_ends[1]);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, child_output.get(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, child_output.get(), STDERR_FILENO);
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    // posix_spawn, not posix_spawnp: the path is used as given, never searched for.
    const int spawned = ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    child_output.reset();
    if (spawned != 0) {
        return std::nullopt;
    }
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(output.get(), buffer, sizeof buffer);
        if (got == 0 || (got < 0 && errno != EINTR)) {
            break;
        }
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return std::nullopt;
        }
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace sorvanta
