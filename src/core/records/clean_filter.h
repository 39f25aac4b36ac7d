#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/glob.h"

namespace sorvanta {

// What a scan and a clean leave out of every target beyond the rules of the targets themselves:
// files changed too recently (an age limit) and whatever the user excluded. A target's size is
// measured under the filter it is cleaned with, so the two always agree.
class CleanFilter {
public:
    // Keeps every file changed within age of now; text is how the user spelled the age ("7d").
    void keep_changed_within(std::chrono::seconds age, std::chrono::system_clock::time_point now, std::string text);

    // Adds an exclusion: a name or a glob of names ("*.iso", "keep*"), matched against every entry's
    // own name, or an absolute path or path glob ("C:\Games\*\Saves"), matched against whole paths;
    // where Windows spells paths, without regard to case. "*" stays within one name, "**" crosses
    // folders, "?" is one character. A path is compared as written and as the file system spells
    // the part of it that exists (see real_spelling): its 8.3 names in long form, its links
    // resolved. A root ("/", "C:\", "C:") keeps everything. False with the reason in error for a
    // pattern that is empty or names a relative path.
    bool add_exclusion(std::string_view pattern, std::string& error);

    // The filter for a target at root, whose entries are spelled below it as their listings give
    // them: root may be spelled otherwise than the user wrote an exclusion (a short name, a link
    // above it), so entries below it are also compared with root as the file system spells it.
    // Nothing when that changes nothing; it asks the file system only when a path is excluded.
    std::optional<CleanFilter> spelled_for(const std::filesystem::path& root) const;

    // What a rules file asks of a target, beyond what the user asks. Every pattern is a glob of
    // '*' and '?' compared without regard to ASCII case, since the rules are written for Windows
    // and a Windows profile may be read from elsewhere.

    // Keeps every entry that is not a folder and whose own name matches none of the patterns: a
    // rule that takes "*.log" leaves the rest of the folder alone.
    void keep_files_not_named(std::vector<std::string> patterns);
    // Keeps every folder inside folder whole: a rule that takes a folder's own files only.
    void keep_folders_inside(const std::filesystem::path& folder);
    // Keeps the entries whose own name matches name, directly in a folder matching the absolute
    // path glob folder or, with below_too, at any depth inside one; with name empty, a folder
    // matching folder itself with everything in it: a rule's own exclusions.
    void keep_named_in(const std::filesystem::path& folder, std::string_view name, bool below_too);

    // Keeps the entries named by any of the globs, at any depth inside folder, without a word in
    // what_it_keeps: what a person would miss, kept out of a rule's target as a safety net.
    void keep_personal_names(const std::filesystem::path& folder, const std::vector<std::string>& names);

    // Keeps each of the paths whole, with everything in it: the targets of other rows lying inside
    // the target this filter is for, whose bytes are theirs alone.
    void keep_paths(const std::vector<std::filesystem::path>& paths);

    // Whether an entry is someone's own by what it is (a key, a document, a save...), whatever its
    // name or place says; it may read the entry.
    using PreciousTest = std::function<bool(const std::filesystem::path& entry, bool folder)>;
    // Keeps every entry the test holds precious, and a folder it holds precious whole: the veto
    // below every target found by inference rather than named by a catalogue row. told: said in
    // what_it_keeps; a rule's own safety net of places is not, the veto over it is.
    void keep_precious(PreciousTest test, bool told = true);

    // A filter that keeps whatever either filter keeps: a target's own filter under the user's.
    static CleanFilter either(const CleanFilter& first, const CleanFilter& second);

    // Whether what the filter lets go of a folder it lets go of whole, as it would a folder inside
    // it: no rule narrows it to some names or keeps its subfolders. The user's own age and
    // exclusions apply alike to every target, so they do not count, nor does the precious-file
    // check: it keeps a file by what it is, wherever it lies.
    bool takes_whole_folders() const {
        return name_rules_.empty() && kept_folders_inside_.empty() && kept_paths_.empty() &&
               std::none_of(kept_names_.begin(), kept_names_.end(), [](const KeptName& kept) { return kept.told; });
    }

    // Whether the filter leaves anything out at all.
    bool active() const {
        return age_.has_value() || !exclusions_.empty() || !name_rules_.empty() || !kept_folders_inside_.empty() ||
               !kept_names_.empty() || !kept_paths_.empty() || !precious_.empty();
    }

    // Whether the path, or a folder holding it, is excluded: a target so placed is not offered.
    bool excludes(const std::filesystem::path& path) const;

    // Whether a clean leaves this entry of a target in place: it is excluded by its own name or
    // path (its folders were asked before), or it is not a folder and changed within the age
    // limit, or the precious-file check holds it. A folder is kept whole when excluded or precious;
    // otherwise only what it holds is judged.
    bool keeps(const std::filesystem::path& entry, bool folder, std::int64_t modified_seconds) const;

    // The age limit as given, and the moment before which a file must have changed to go.
    std::optional<std::chrono::seconds> older_than() const;
    const std::string& older_than_text() const { return age_text_; }
    // The same filter with no age limit: for a target whose age is its project's, judged whole.
    CleanFilter without_age() const {
        CleanFilter copy = *this;
        copy.age_.reset();
        copy.age_text_.clear();
        return copy;
    }
    // The exclusions as given, in order.
    std::vector<std::string> exclusion_texts() const;

    // What the filter keeps, for the report: "changed in the last 7d", "excluded" (by the user or
    // by a rule), "not matching *.log, *.tmp", "in subfolders", "other targets take", "that may be
    // personal files", joined with " or ".
    std::string what_it_keeps() const;

private:
    struct Age {
        std::chrono::seconds age;
        std::int64_t changed_after;
    };
    struct Exclusion {
        std::string text;
        // In matching form: as written and, for a path, as the file system spells it.
        std::vector<Glob> spellings;
        bool whole_path = false;
    };
    // A target's root as its entries spell it and as the file system does, in matching form.
    struct RootSpelling {
        std::string given;
        std::string real;
    };
    bool excluded(const std::filesystem::path& path) const;
    std::vector<std::string> spellings_of(const std::filesystem::path& path) const;
    bool rule_keeps(const std::filesystem::path& entry, bool folder) const;
    bool matches_kept_name(const std::filesystem::path& path) const;

    std::optional<Age> age_;
    std::string age_text_;
    std::vector<Exclusion> exclusions_;
    std::vector<RootSpelling> root_spellings_;
    // Each rule keeps the files it names none of; all in folded form.
    std::vector<std::vector<std::string>> name_rules_;
    std::vector<std::string> kept_folders_inside_;
    struct KeptName {
        std::string folder;
        std::string name;
        bool below_too = false;
        // Said in what_it_keeps; the safety net of personal names is not.
        bool told = true;
    };
    std::vector<KeptName> kept_names_;
    std::set<std::string> kept_paths_;  // in matching form
    struct Precious {
        PreciousTest test;
        bool told = true;
    };
    std::vector<Precious> precious_;
};

}  // namespace sorvanta
