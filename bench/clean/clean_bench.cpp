// Driver of run_clean_bench.sh: makes a tree of small files, or deletes one with clean_targets.
//   clean_bench generate <folder> <files>   makes <folder> with <files> files in 20 x 10 folders
//   clean_bench clean <folder>               deletes <folder> as one target, prints what stayed
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/cleaner.h"

namespace {

int generate(const std::filesystem::path& root, long files) {
    const std::string content(100, 'x');
    long made = 0;
    for (int top = 0; top < 20 && made < files; ++top) {
        for (int sub = 0; sub < 10 && made < files; ++sub) {
            const auto folder = root / ("d" + std::to_string(top)) / ("s" + std::to_string(sub));
            std::filesystem::create_directories(folder);
            for (long i = 0; i < (files + 199) / 200 && made < files; ++i, ++made) {
                const auto file = folder / ("f" + std::to_string(i) + ".tmp");
                const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
                if (fd < 0 || ::write(fd, content.data(), content.size()) < 0) {
                    std::perror(file.c_str());
                    return 1;
                }
                ::close(fd);
            }
        }
    }
    return 0;
}

int clean(const std::filesystem::path& root) {
    const auto report = sorvanta::SystemCleaner(sorvanta::DiskOperations{}).clean_targets({sorvanta::make_target(
        "bench", "Bench Tree", root, 1, sorvanta::CategoryType::CUSTOM, sorvanta::SafetyLevel::SAFE, "bench")});
    for (const auto& line : report.errors) {
        std::printf("%s\n", line.c_str());
    }
    for (const auto& line : report.skipped) {
        std::printf("%s\n", line.c_str());
    }
    std::printf("freed %lld bytes\n", static_cast<long long>(report.freed_bytes));
    return report.errors.empty() && report.skipped.empty() && report.outcomes.at(0).outcome == sorvanta::CleanOutcome::removed
               ? 0
               : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "generate") {
        return generate(argv[2], std::atol(argv[3]));
    }
    if (argc == 3 && std::string(argv[1]) == "clean") {
        return clean(argv[2]);
    }
    std::fprintf(stderr, "usage: clean_bench generate <folder> <files> | clean <folder>\n");
    return 2;
}
