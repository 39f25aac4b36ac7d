// npm_cache_gen <folder> <files> [seed] [filled|sparse]
// Makes <folder> the way npm leaves ~/.npm: _cacache/content-v2/sha512/xx/yy/<hash> package files
// of a few KiB (a long tail up to 512 KiB) and _cacache/index-v5/xx/yy/<hash> index buckets,
// half the files each, plus a _logs folder beside _cacache. Filled files hold real contents, as
// npm's do; sparse ones have the same sizes but no blocks, so removing them costs the kernel less
// and the remover's own work shows more. The same seed makes the same tree. Prints
// "bytes <n> files <n>" for what lies below _cacache.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "common/hex_names.h"

namespace {

constexpr std::size_t LARGEST_PACKAGE = 512 * 1024;

bool make_folder(const std::string& path) { return ::mkdir(path.c_str(), 0755) == 0 || errno == EEXIST; }

bool sparse = false;

bool write_file(const std::string& path, const std::vector<char>& contents, std::size_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const bool written = sparse ? ::ftruncate(fd, static_cast<off_t>(size)) == 0
                                : ::write(fd, contents.data(), size) == static_cast<ssize_t>(size);
    ::close(fd);
    return written;
}

// Makes the two levels of fan-out folders below base, as npm does, once for each pair.
bool make_fan_out(const std::string& base, const std::string& name, std::vector<bool>& made) {
    const std::size_t index = std::stoul(name.substr(0, 4), nullptr, 16);
    if (made[index]) {
        return true;
    }
    made[index] = true;
    const std::string outer = base + "/" + name.substr(0, 2);
    return make_folder(outer) && make_folder(outer + "/" + name.substr(2, 2));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <folder> <files> [seed] [filled|sparse]\n", argv[0]);
        return 2;
    }
    const std::string root = argv[1];
    const long files = std::atol(argv[2]);
    std::mt19937_64 random(argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 20240611);
    sparse = argc > 4 && std::string(argv[4]) == "sparse";
    std::lognormal_distribution<double> package_size(8.3, 1.0);
    std::uniform_int_distribution<std::size_t> index_size(200, 1200);
    std::vector<char> contents(LARGEST_PACKAGE);
    for (char& c : contents) {
        c = static_cast<char>('a' + random() % 26);
    }
    const std::string cache = root + "/_cacache";
    const std::string content = cache + "/content-v2/sha512";
    const std::string index = cache + "/index-v5";
    for (const std::string& folder : {root, root + "/_logs", cache, cache + "/tmp", cache + "/content-v2", content, index}) {
        if (!make_folder(folder)) {
            std::perror(folder.c_str());
            return 1;
        }
    }
    for (int i = 0; i < 10; ++i) {
        write_file(root + "/_logs/2024-06-1" + std::to_string(i) + "-debug-0.log", contents, 40000 + 1000U * i);
    }
    std::vector<bool> content_made(1 << 16);
    std::vector<bool> index_made(1 << 16);
    std::int64_t bytes = 0;
    long made = 0;
    // One file named by its hash below base's two fan-out levels, as npm lays out both halves.
    const auto add = [&](const std::string& base, const std::string& hash, std::vector<bool>& fan_out,
                         std::size_t size) {
        if (!make_fan_out(base, hash, fan_out) ||
            !write_file(base + "/" + hash.substr(0, 2) + "/" + hash.substr(2, 2) + "/" + hash.substr(4), contents,
                        size)) {
            std::perror(base.c_str());
            return false;
        }
        bytes += static_cast<std::int64_t>(size);
        ++made;
        return true;
    };
    while (made < files) {
        const std::string name = bench::hex(random, 128);
        const std::size_t size = std::min(LARGEST_PACKAGE, static_cast<std::size_t>(package_size(random)));
        if (!add(content, name, content_made, size)) {
            return 1;
        }
        if (made == files) {
            break;
        }
        const std::string key = bench::hex(random, 64);
        if (!add(index, key, index_made, index_size(random))) {
            return 1;
        }
    }
    std::printf("bytes %" PRId64 " files %ld\n", bytes, made);
    return 0;
}
