// Makes every place every built-in catalogue row can offer exist below the folders it is given,
// and prints them (after the seeds, "seed<TAB>path"), one "row id<TAB>path" line each (a row that reached no place: "row id<TAB>"),
// followed by "<TAB>pattern" for a row that takes only the files its pattern names in its folder.
// The Recycle Bin's places are this system's own, as the program's are.
// The adversarial suite fills these places with junk and attacks them; a row added to a table is
// tried without a change here, unless its places hang on a wildcard no seed below matches, which
// the suite reports by the row's id.
//
// Usage: catalogue_places windows PROFILE LOCAL ROAMING LOCALLOW TEMP WINDOWS
//        catalogue_places linux HOME CACHE CONFIG DATA
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "core/catalogue/linux/linux_catalogue.h"
#include "core/catalogue/windows/catalogue_tables.h"
#include "core/platform/standard_folders.h"
#include "core/text/path_text.h"

namespace fs = std::filesystem;
using namespace sorvanta;

namespace {

// One folder a wildcard component of some row's path matches, below one of the bases.
struct Seed {
    std::size_t base;
    std::string_view relative;
};

// Names the tools themselves give the folders rows match by wildcard: an IDE version, a browser
// build, a Firefox or Chromium profile, a web view's profile.
constexpr Seed WINDOWS_SEEDS[] = {
    {1, "Google/AndroidStudio2024.1"},
    {1, "JetBrains/IntelliJIdea2024.1"},
    {1, "ms-playwright/chromium-1100"},
    {1, "Mozilla/Firefox/Profiles/abc123.default-release"},
    {1, "Packages/MSTeams_8wekyb3d8bbwe/LocalCache/Microsoft/MSTeams/EBWebView/WV2Profile_tfw"},
};

constexpr std::string_view LINUX_CHROMIUM_FOLDERS[] = {"google-chrome", "chromium", "microsoft-edge",
                                                       "BraveSoftware/Brave-Browser", "vivaldi"};

constexpr Seed LINUX_SEEDS[] = {
    {1, "JetBrains/IntelliJIdea2024.1"},
    {1, "ms-playwright/chromium-1100"},
    {1, "mozilla/firefox/abc123.default-release"},
    {1, "thunderbird/xyz789.default-esr"},
    {0, ".var/app/org.gnome.Maps"},
    {0, "snap/firefox/4336"},
};

using Tables = std::vector<Catalogue>;

Tables windows_tables(const std::vector<fs::path>& bases) {
    const fs::path& profile = bases[0];
    const fs::path& local = bases[1];
    const fs::path& roaming = bases[2];
    const fs::path& low = bases[3];
    const fs::path& temp = bases[4];
    const fs::path& windows = bases[5];
    return {system_junk_catalogue(temp, local, windows, user_recycle_bin_paths()), gpu_cache_catalogue(local, roaming, low),
            dev_caches_catalogue(profile, local, roaming), browser_cache_catalogue(local, roaming),
            app_caches_catalogue(local, roaming)};
}

Tables linux_tables(const std::vector<fs::path>& bases) {
    const LinuxFolders folders{bases[0], bases[1], bases[2], bases[3], {}};
    return {linux_system_junk_catalogue(folders), linux_gpu_cache_catalogue(folders),
            linux_dev_caches_catalogue(folders), linux_browser_cache_catalogue(folders),
            linux_app_caches_catalogue(folders)};
}

void make_folder(const fs::path& path) {
    std::error_code ignored;
    fs::create_directories(path, ignored);
}

void print_path(const fs::path& path) {
    const std::u8string text = path.u8string();
    std::fwrite(text.data(), 1, text.size(), stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string kind = argc > 1 ? argv[1] : "";
    const bool windows = kind == "windows";
    const std::size_t wanted = windows ? 6 : 4;
    if ((!windows && kind != "linux") || static_cast<std::size_t>(argc) != wanted + 2) {
        std::fputs("usage: catalogue_places windows PROFILE LOCAL ROAMING LOCALLOW TEMP WINDOWS\n"
                   "       catalogue_places linux HOME CACHE CONFIG DATA\n",
                   stderr);
        return 2;
    }
    std::vector<fs::path> bases;
    for (std::size_t i = 0; i < wanted; ++i) {
        bases.push_back(path_from_utf8(argv[i + 2]));
        make_folder(bases.back());
    }
    // Seeds are listed too: their siblings may match the same wildcard.
    std::vector<fs::path> seeds;
    for (const Seed& seed : windows ? std::vector<Seed>(std::begin(WINDOWS_SEEDS), std::end(WINDOWS_SEEDS))
                                    : std::vector<Seed>(std::begin(LINUX_SEEDS), std::end(LINUX_SEEDS))) {
        seeds.push_back(bases[seed.base] / path_from_utf8(seed.relative));
    }
    if (!windows) {
        for (const std::string_view browser : LINUX_CHROMIUM_FOLDERS) {
            seeds.push_back(bases[1] / path_from_utf8(browser) / "Default");
            seeds.push_back(bases[2] / path_from_utf8(browser) / "Default");
        }
    }
    for (const fs::path& seed : seeds) {
        make_folder(seed);
        std::fputs("seed\t", stdout);
        print_path(seed);
        std::fputs("\n", stdout);
    }
    // A place made can open a wildcard below it: make them until a round adds none.
    std::set<fs::path> made;
    for (bool grew = true; grew;) {
        grew = false;
        for (const Catalogue& table : windows ? windows_tables(bases) : linux_tables(bases)) {
            for (const TargetDefinition& entry : table) {
                for (const fs::path& path : entry.paths) {
                    if (made.insert(path).second) {
                        make_folder(path);
                        grew = true;
                    }
                }
            }
        }
    }
    for (const Catalogue& table : windows ? windows_tables(bases) : linux_tables(bases)) {
        for (const TargetDefinition& entry : table) {
            if (entry.paths.empty()) {
                std::printf("%s\t\n", entry.id.c_str());
            }
            for (const fs::path& path : entry.paths) {
                std::printf("%s\t", entry.id.c_str());
                print_path(path);
                if (!entry.only_files.empty()) {
                    std::printf("\t%s", entry.only_files.front().c_str());
                }
                std::fputs("\n", stdout);
            }
        }
    }
    return 0;
}
