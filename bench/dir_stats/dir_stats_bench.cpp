// dir_stats_bench generate <folder> <files>   a cache-shaped tree of sparse files (npm's cacache)
// dir_stats_bench measure <folder> [runs]     bytes, files, best time of get_dir_stats, peak RSS
// dir_stats_bench scan <profile>              a full scan of a profile, with its peak RSS
// dir_stats_bench scan-home <home> [runs]     best time of a full scan of a Linux home folder

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>

#include "common/hex_names.h"
#include "core/scanner.h"
#include "core/platform/dir_stats.h"
#include "core/platform/standard_folders.h"
#include "core/engine.h"

namespace {

namespace fs = std::filesystem;

long peak_rss_kib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Sizes spread like downloaded packages: mostly a few KiB, a long tail up to several MiB. The
// files are sparse, so the tree takes little room while its apparent sizes stay realistic.
bool make_sparse_file(const fs::path& path, std::uint64_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const bool sized = ::ftruncate(fd, static_cast<off_t>(size)) == 0;
    ::close(fd);
    return sized;
}

// _cacache/content-v2/sha512/xx/yy/<hash> holds the packages and _cacache/index-v5/xx/yy/<hash>
// their small index entries, half the files each, plus a few logs.
int generate(const fs::path& root, long files) {
    std::mt19937_64 random(20240611);
    std::lognormal_distribution<double> package_size(9.0, 1.6);
    std::uniform_int_distribution<std::uint64_t> index_size(200, 1200);
    fs::create_directories(root / "_cacache" / "tmp");
    fs::create_directories(root / "_logs");
    for (int i = 0; i < 10; ++i) {
        make_sparse_file(root / "_logs" / ("2024-06-1" + std::to_string(i) + "-debug-0.log"), 40000 + 1000U * i);
    }
    for (long made = 10; made < files; made += 2) {
        const std::string name = bench::hex(random, 128);
        const fs::path content = root / "_cacache" / "content-v2" / "sha512" / name.substr(0, 2) / name.substr(2, 2);
        const fs::path index = root / "_cacache" / "index-v5" / name.substr(4, 2) / name.substr(6, 2);
        fs::create_directories(content);
        fs::create_directories(index);
        const auto size = std::min<std::uint64_t>(static_cast<std::uint64_t>(package_size(random)), 64U << 20U);
        if (!make_sparse_file(content / name.substr(4), size) ||
            !make_sparse_file(index / name.substr(8), index_size(random))) {
            std::fprintf(stderr, "cannot write below %s\n", root.c_str());
            return 1;
        }
    }
    return 0;
}

int measure(const fs::path& folder, int runs) {
    sorvanta::DirStats stats;
    double best = 1e9;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        stats = sorvanta::get_dir_stats(folder);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::printf("bytes %" PRId64 " files %" PRId64 " best_seconds %.4f peak_rss_kib %ld\n", stats.total_bytes,
                stats.file_count, best, peak_rss_kib());
    return 0;
}

void print_targets(const sorvanta::ScanResult& result);

int scan(const fs::path& profile) {
    setenv("USERPROFILE", profile.c_str(), 1);
    setenv("LOCALAPPDATA", (profile / "AppData" / "Local").c_str(), 1);
    setenv("APPDATA", (profile / "AppData" / "Roaming").c_str(), 1);
    setenv("TEMP", (profile / "AppData" / "Local" / "Temp").c_str(), 1);
    unsetenv("SystemRoot");
    const sorvanta::ScanResult result = sorvanta::engine_for_this_machine(std::cout).scanner.run_scan();
    std::printf("targets %" PRId64 " bytes %" PRId64 " seconds %.2f peak_rss_kib %ld\n", result.total_targets(),
                result.total_size_bytes(), result.elapsed_seconds, peak_rss_kib());
    print_targets(result);
    return 0;
}

void print_targets(const sorvanta::ScanResult& result) {
    for (const auto& [category, group] : result.groups) {
        for (const auto& target : group.targets) {
            std::printf("  %s: %" PRId64 " bytes, %" PRId64 " files\n", target->name.c_str(), target->size_bytes,
                        target->item_count);
        }
    }
}

// The Linux catalogue over a home folder: no Windows profile, no XDG variables.
int scan_home(const fs::path& home, int runs) {
    setenv("HOME", home.c_str(), 1);
    for (const char* name : {"USERPROFILE", "LOCALAPPDATA", "APPDATA", "TEMP", "XDG_CACHE_HOME", "XDG_CONFIG_HOME",
                             "XDG_DATA_HOME"}) {
        unsetenv(name);
    }
    sorvanta::ScanResult result;
    double best = 1e9;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        result = sorvanta::engine_for_this_machine(std::cout).scanner.run_scan();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::printf("targets %" PRId64 " bytes %" PRId64 " best_seconds %.4f peak_rss_kib %ld\n", result.total_targets(),
                result.total_size_bytes(), best, peak_rss_kib());
    print_targets(result);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 2 ? argv[1] : "";
    if (mode == "generate" && argc == 4) {
        return generate(argv[2], std::atol(argv[3]));
    }
    if (mode == "measure") {
        return measure(argv[2], argc > 3 ? std::atoi(argv[3]) : 5);
    }
    if (mode == "scan") {
        return scan(argv[2]);
    }
    if (mode == "scan-home") {
        return scan_home(argv[2], argc > 3 ? std::atoi(argv[3]) : 3);
    }
    std::fprintf(stderr,
                 "usage: %s generate <folder> <files> | measure <folder> [runs] | scan <profile> | "
                 "scan-home <home> [runs]\n",
                 argv[0]);
    return 2;
}
