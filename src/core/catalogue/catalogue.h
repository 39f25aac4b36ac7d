#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/records/models.h"
#include "core/safety/entries_in_use.h"
#include "core/safety/protected_paths.h"

namespace sorvanta {

// What the parentheses of a target's name show, under TargetNaming::ENTRY_NAME_AND_FOLDER.
enum class FolderLabel {
    FOLDER,               // "Google Chrome Cache (Code Cache)"
    PROFILE_AND_FOLDER,   // "Google Chrome Cache (Profile 2: Code Cache)"; the folder alone in "Default"
    APP_AND_FOLDERS,      // "Snap App Caches (firefox: common/.cache)"
};

// One entry of a table-driven detector: well-known places holding one kind of data.
struct TargetDefinition {
    std::string id;
    std::string name;
    // Candidate locations in the entry's order, built from the standard folders on every call;
    // most do not exist on a given machine.
    std::vector<std::filesystem::path> paths;
    SafetyLevel safety = SafetyLevel::SAFE;
    std::string desc;
    // Programs expect the folder to be there: a clean empties it and keeps it.
    bool keep_folder = false;
    FolderLabel label = FolderLabel::FOLDER;
    // A temporary folder: what is in use at its top is left out of the target and kept by a clean.
    bool spare_in_use = false;
    // A bin whose items have records beside them: what keeps an item keeps its record.
    BinLayout bin = BinLayout::none;
    // When not empty, the target is only the files directly in its folder whose names match one of
    // these patterns ('*' any run, '?' one character, case ignored): a program's own files in a
    // folder it shares with others'. The rest is measured out and kept by a clean. Never with
    // spare_in_use.
    std::vector<std::string> only_files = {};
};

inline constexpr bool KEEP_FOLDER = true;

using Catalogue = std::vector<TargetDefinition>;

enum class TargetNaming {
    ENTRY_NAME,             // "Windows Crash Dumps & WER"
    ENTRY_NAME_AND_FOLDER,  // "NVIDIA DirectX Shader Cache (DXCache)"
};

// Measures every existing path of every entry, in catalogue order, and makes a target of each
// one holding more than zero bytes. A path that is a protected location or above one (a root,
// a profile, the Windows folder) is never a target, whatever the environment made of it. The
// folders of entries that spare what is in use are measured without the entries in_use finds at
// their top; without in_use such entries are not measured at all.
TargetList scan_catalogue(const Catalogue& catalogue, CategoryType category, TargetNaming naming,
                          const ProtectedLocations& protected_locations, const EntriesInUse* in_use = nullptr);

// The candidate paths for base joined with a '/'-separated relative path. A component holding
// '*' is expanded to the entries of the folder above it that match, case-insensitively, in
// listing order; only folders are descended into. Without '*' the joined path is returned
// whether or not it exists. Nothing when base is empty (a folder this platform does not have).
std::vector<std::filesystem::path> catalogue_paths(const std::filesystem::path& base, std::string_view relative);

// One candidate location: a standard folder and a '/'-separated path below it.
struct CataloguePlace {
    std::filesystem::path base;
    std::string_view relative;
};

// The candidate paths of several places, in order.
std::vector<std::filesystem::path> catalogue_paths(std::initializer_list<CataloguePlace> places);

// The candidate paths of each folder named in inside, within every folder that the patterns
// (catalogue_paths' '/'-separated paths with '*') give below base, pattern by pattern: an IDE's
// "JetBrains/*20*.*" with {"index", "log"} gives JetBrains/IntelliJIdea2024.1/index, .../log, ...
std::vector<std::filesystem::path> catalogue_paths_inside(const std::filesystem::path& base,
                                                          std::initializer_list<std::string_view> patterns,
                                                          std::initializer_list<std::string_view> inside);

// Every candidate path of every entry of the catalogues: the places their rows may offer.
std::vector<std::filesystem::path> places_of(std::initializer_list<Catalogue> catalogues);

// Places rows offer, looked up one folder at a time in the form paths are compared in (doubled and
// trailing separators dropped, names as the system compares them): a search passes such a place
// by before listing it, so that only the row offering it reads its tree.
class OfferedPlaces {
public:
    explicit OfferedPlaces(const std::vector<std::filesystem::path>& places);

    // Whether a row offers the folder itself.
    bool offers(const std::filesystem::path& folder) const;
    // Whether a row offers the folder or a folder above it.
    bool offers_at_or_above(const std::filesystem::path& folder) const;

private:
    std::unordered_set<std::string> forms_;
};

// The entry, its folders' top entries left alone while in use (a temporary folder).
TargetDefinition sparing_what_is_in_use(TargetDefinition entry);

// The entry, its folders bins of the layout given.
TargetDefinition holding_bin(TargetDefinition entry, BinLayout layout);

// The entry, its targets only the files directly in each folder that the patterns name.
TargetDefinition taking_only_files(TargetDefinition entry, std::vector<std::string> patterns);

// The entry, its targets named with the folder above them too (a browser profile, an IDE version).
TargetDefinition labelled_with_parent_folder(TargetDefinition entry);

// The text in a target's parentheses: the path's last component, with the profile folder above
// it for PROFILE_AND_FOLDER unless that folder is the default profile, whose targets keep the
// names a browser's first row gives them; for APP_AND_FOLDERS the folder two above, then the
// last two.
std::string folder_label(const std::filesystem::path& path, FolderLabel label);

// Whether a name matches a pattern in which '*' stands for any run of characters, letters
// compared without regard to case.
bool matches_wildcard(const std::filesystem::path& name, const std::filesystem::path& pattern);

// Decimal text of a signed hash of the path's text; the same path gives the same text for the
// whole run of the program.
std::string path_hash(const std::filesystem::path& path);

// "{id}_{path hash}", the identifier of a target made from a catalogue entry or detector prefix.
std::string target_id(std::string_view stem, const std::filesystem::path& path);

}  // namespace sorvanta
