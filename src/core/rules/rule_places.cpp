/*
 * Decides which files a rule must leave alone in places that hold personal data. personal_place_on
 * finds such a place by folder names, junk_inside judges one file against it, and
 * personal_place_test joins them into a predicate that is true for a file to keep.
 */
#include "core/rules/rule_places.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/detectors/leftover_content.h"
#include "core/text/path_text.h"

namespace sorvanta {

namespace {

// Folders of keys and of the wallets people keep most, folded.
constexpr auto KEY_AND_WALLET_FOLDERS = std::to_array<std::string_view>({
    ".ssh",     ".gnupg",   "gnupg",    "electrum", "electrum-ltc", "bitcoin",      "litecoin", "dogecoin",
    "ethereum", "monero",   "exodus",   "wasabi",   "walletwasabi", "armory",       "zcash",    "atomic",
    "ledger live", "wallets",
});

// A Store package's own data, beside its caches (LocalCache, TempState, AC).
constexpr auto PACKAGE_DATA_FOLDERS = std::to_array<std::string_view>({"localstate", "roamingstate", "settings"});

bool listed(const auto& names, const std::string& name) { return std::find(names.begin(), names.end(), name) != names.end(); }

}  // namespace

std::optional<std::filesystem::path> personal_place_on(const std::filesystem::path& path) {
    std::filesystem::path at;
    std::vector<std::string> names;
    for (const std::filesystem::path& part : path) {
        at /= part;
        names.push_back(lower_case_name(part));
        const std::string& name = names.back();
        // The name two levels up must match too: "Packages\App\Settings" is a place, a "Settings"
        // folder elsewhere is not.
        const bool package_data = names.size() >= 3 && names[names.size() - 3] == "packages" &&
                                  listed(PACKAGE_DATA_FOLDERS, name);
        if (listed(KEY_AND_WALLET_FOLDERS, name) || package_data) {
            return at;
        }
    }
    return std::nullopt;
}

bool junk_inside(const std::filesystem::path& root, const std::filesystem::path& file) {
    if (has_junk_extension(file.filename())) {
        return true;
    }
    const std::filesystem::path parent = file.parent_path();
    // A junk extension was enough by itself; a junk kind of name also needs a junk folder above
    // it.
    if (!has_junk_file_kind(file.filename(), parent.filename())) {
        return false;
    }
    // The place's own folder counts: a rule may name "My Games\X\Logs" itself.
    for (std::filesystem::path at = parent; !at.empty(); at = at.parent_path()) {
        if (is_junk_folder_name(at.filename())) {
            return true;
        }
        // Checked after the name, so root itself is examined but nothing above it. A filesystem
        // root is its own parent, so without the second test the climb could loop for ever.
        if (at == root || at == at.parent_path()) {
            return false;
        }
    }
    return false;
}

CleanFilter::PreciousTest personal_place_test(std::optional<std::filesystem::path> root) {
    return [root = std::move(root)](const std::filesystem::path& entry, bool folder) {
        if (folder) {
            return false;
        }
        // Searching from the parent keeps a file that merely bears a listed name from being taken
        // for a place.
        const std::optional<std::filesystem::path> place = root ? root : personal_place_on(entry.parent_path());
        return place && !junk_inside(*place, entry);
    };
}

}  // namespace sorvanta
