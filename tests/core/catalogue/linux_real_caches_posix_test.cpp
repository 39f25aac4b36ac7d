// Real programs fill their caches in a fixture home, and the Linux catalogue finds them where they
// put them: npm's cache add, pip's own idea of its cache, headless Chromium's disk and code caches.
#ifndef _WIN32

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "core/catalogue/linux/linux_catalogue.h"
#include "core/machine/linux_folders.h"
#include "support/fixture.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;
using test::EnvOverride;

// Inside single quotes the shell leaves spaces and dollar signs alone, so a path arrives as one
// argument.
std::string shell_quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// The shell's own lookup decides: the exit status is 0 only if the name resolves, and the output
// is thrown away.
bool have(const char* program) {
    return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

// The command's standard output, trailing newline removed; empty when it fails.
std::string output_of(const std::string& command) {
    // The deleter closes the pipe on every way out, and unique_ptr skips it when popen returned
    // null.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string text;
    if (!pipe) {
        return text;
    }
    char buffer[512];
    // A read of zero bytes ends the loop. Chunks are appended by length, since fread does not
    // terminate the buffer.
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe.get())) {
        text.append(buffer, read);
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.pop_back();
    }
    return text;
}

// Points the process environment at a fresh home, which the programs started later inherit. It has
// to exist before read_linux_folders or any command runs, and must stay alive until the last of
// them is done.
class RealHome {
public:
    explicit RealHome(const fs::path& root) : home(root / "home" / "tester") {
        fs::create_directories(home);
        overrides_.emplace_back("HOME", home);
        // These variables would take precedence over HOME, so they are overridden without a value;
        // otherwise settings from the developer's own shell could lead a program out of the
        // fixture.
        for (const char* name : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "USERPROFILE",
                                 "npm_config_cache", "PIP_CACHE_DIR"}) {
            overrides_.emplace_back(name, std::nullopt);
        }
        // npm reads npm_config_ variables as settings; this one turns off its check for a newer
        // npm.
        overrides_.emplace_back("npm_config_update_notifier", fs::path("false"));
    }

    // Adds further overrides for names the constructor already handled. Call it before reading the
    // folders, because a LinuxFolders value read earlier keeps the old paths.
    void steer_xdg(const fs::path& root) {
        overrides_.emplace_back("XDG_CACHE_HOME", root / "cache");
        overrides_.emplace_back("XDG_CONFIG_HOME", root / "config");
        overrides_.emplace_back("XDG_DATA_HOME", root / "data");
    }

    fs::path home;

private:
    // A deque grows at the end without moving its elements, so each override stays where it was
    // built.
    std::deque<EnvOverride> overrides_;
};

const CleanTarget* target_at(const TargetList& targets, const fs::path& path) {
    for (const TargetPtr& target : targets) {
        if (target->path == path) {
            return target.get();
        }
    }
    return nullptr;
}

TEST(LinuxRealCaches, NpmCacheAddFillsTheNpmRowAndNothingElseOfNpm) {
    if (!have("npm")) {
        GTEST_SKIP() << "npm is not installed (scripts/setup installs it)";
    }
    test::TempDir dir;
    const RealHome real(dir.path());
    // The tarball needs a top-level folder called package, the layout npm uses for its own
    // archives. The manifest is closed before tar runs, so its text has reached the file.
    test::write_file(dir / "pkg/package/index.js", 20);
    {
        std::FILE* manifest = std::fopen((dir / "pkg/package/package.json").c_str(), "w");
        ASSERT_NE(manifest, nullptr);
        std::fputs(R"({"name":"sorvanta-fixture","version":"1.0.0"})", manifest);
        std::fclose(manifest);
    }
    const fs::path tarball = dir / "sorvanta-fixture-1.0.0.tgz";
    ASSERT_EQ(std::system(("tar -czf " + shell_quoted(tarball) + " -C " + shell_quoted(dir / "pkg") + " package").c_str()), 0);
    // Adding a local tarball with --offline fills the cache without needing the network.
    ASSERT_EQ(std::system(("npm cache add " + shell_quoted(tarball) + " --offline --loglevel=error >/dev/null 2>&1").c_str()),
              0);

    const TargetList found = scan_linux_dev_caches(read_linux_folders(), test::this_machines_locations());
    // All developer cache rows are scanned, so a count of 1 also shows that npm left nothing in
    // the fresh home that another row picks up.
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found.front()->path, real.home / ".npm/_cacache");
    EXPECT_GT(found.front()->size_bytes, 0);
    // npm stores a package's content and its index entry as separate files, hence at least two.
    EXPECT_GE(found.front()->item_count, 2);
}

TEST(LinuxRealCaches, PipNamesTheCacheTheRowLooksAt) {
    // Asks for the pip module of python3, since that is what the test runs; a pip command alone
    // would not do.
    if (std::system("python3 -m pip --version >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "pip is not installed (scripts/setup installs it)";
    }
    test::TempDir dir;
    RealHome real(dir.path());
    const std::string ask = "python3 -m pip cache dir 2>/dev/null";
    EXPECT_EQ(fs::path(output_of(ask)), read_linux_folders().cache / "pip");
    // The same question gets a new answer because each call starts a new process with the
    // environment of that moment.
    real.steer_xdg(dir / "xdg");
    EXPECT_EQ(fs::path(output_of(ask)), dir / "xdg/cache/pip");
    EXPECT_EQ(read_linux_folders().cache / "pip", dir / "xdg/cache/pip");
}

// Chromium with its default profile folder: the disk and code caches under the cache folder, the
// GPU caches beside the profile; cookies, logins, history and the rest of the profile never.
void expect_chromium_caches_found(const LinuxFolders& folders) {
    const fs::path page = folders.home / "page.html";
    {
        std::FILE* file = std::fopen(page.c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs("<html><body>cache me<script>function f(){return 1}f();</script></body></html>", file);
        std::fclose(file);
    }
    // The profile is placed under the config folder explicitly, while the cache folder is left to
    // Chromium. Dumping the page makes the browser load it and then exit; if it hangs, timeout
    // ends it after 120 seconds with a nonzero status and the next check fails.
    const std::string command =
        "timeout 120 chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run "
        "--disable-background-networking --disable-component-update --disable-sync --user-data-dir=" +
        shell_quoted(folders.config / "chromium") + " --dump-dom " + shell_quoted("file://" + page.string()) + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Proves that a real profile was written, so there was something the scan had to pass over.
    ASSERT_TRUE(fs::exists(folders.config / "chromium/Default/Cookies"));

    const TargetList found = scan_linux_browser_cache(folders, test::this_machines_locations());
    for (const char* cache : {"Cache", "Code Cache"}) {
        const CleanTarget* target = target_at(found, folders.cache / "chromium/Default" / cache);
        ASSERT_NE(target, nullptr) << cache;
        EXPECT_EQ(target->name, std::string("Chromium Cache (") + cache + ")");
        EXPECT_GT(target->size_bytes, 0);
    }
    const std::set<std::string> gpu_caches{"GPUCache",      "DawnGraphiteCache", "DawnWebGPUCache",   "ShaderCache",
                                           "GrShaderCache", "GraphiteDawnCache", "GPUPersistentCache"};
    for (const TargetPtr& target : found) {
        // For config/chromium/ShaderCache this gives chromium/ShaderCache, which is checked
        // against the set. A target under the cache folder starts with ".." and is skipped.
        const auto in_config = target->path.lexically_relative(folders.config);
        if (!in_config.empty() && *in_config.begin() != "..") {
            EXPECT_TRUE(gpu_caches.contains(target->path.filename().string())) << target->path;
        }
    }
}

TEST(LinuxRealCaches, HeadlessChromiumCachesAreFoundUnderTheDefaultFolders) {
    if (!have("chromium")) {
        GTEST_SKIP() << "chromium is not installed (scripts/setup installs it)";
    }
    test::TempDir dir;
    const RealHome real(dir.path());
    const LinuxFolders folders = read_linux_folders();
    // Checked before Chromium starts, so that it does not run against other folders than the
    // fixture's.
    ASSERT_EQ(folders.cache, real.home / ".cache");
    expect_chromium_caches_found(folders);
}

TEST(LinuxRealCaches, HeadlessChromiumCachesFollowTheXdgFolders) {
    if (!have("chromium")) {
        GTEST_SKIP() << "chromium is not installed (scripts/setup installs it)";
    }
    test::TempDir dir;
    RealHome real(dir.path());
    real.steer_xdg(dir / "xdg");
    const LinuxFolders folders = read_linux_folders();
    ASSERT_EQ(folders.cache, dir / "xdg/cache");
    expect_chromium_caches_found(folders);
    // Finding the caches in the new place is not enough: Chromium must not have written to the
    // default one as well.
    EXPECT_FALSE(fs::exists(real.home / ".cache/chromium"));
}

}  // namespace
}  // namespace sorvanta

#endif
