/*
 * Decides which entries a clean has to leave alone. The keep_ methods and add_exclusion collect
 * rules in the forms they will be compared in, and keeps then asks them in turn, stopping at the
 * first that holds. Rules only ever add to what is kept, so joining two filters with either means
 * pooling their rules and taking the wider age limit. Exclusions compare in the system's matching
 * form and may need the root's real spelling, which spelled_for supplies as a copy of the filter;
 * name and folder rules compare in a form with ASCII case folded as well.
 */
#include "core/records/clean_filter.h"

#include <algorithm>

#include "core/text/glob.h"
#include "core/text/path_text.h"
#include "core/text/utf8.h"

namespace sorvanta {

namespace {

// The form a rule's pattern and a path are compared in: the system's matching form with ASCII
// letters folded too, so a Windows rule matches a Windows profile read on any system.
std::string folded(const std::filesystem::path& path) { return ascii_lower(matching_form(path.lexically_normal())); }

constexpr char SEPARATOR = std::filesystem::path::preferred_separator == '\\' ? '\\' : '/';

// "C:\Cache\" and "C:\Cache" are one folder.
std::filesystem::path without_trailing_separator(std::filesystem::path path) {
    // Normalizing keeps a trailing separator as an empty last part, which parent_path then takes
    // off. A bare root such as "/" or "C:\" has no relative part and is left whole.
    path = path.lexically_normal();
    while (!path.has_filename() && path.has_relative_path()) {
        path = path.parent_path();
    }
    return path;
}

// A backslash counts only where it is the system's separator; elsewhere it is an ordinary
// character of a name.
bool holds_separator(std::string_view text) {
    return text.find('/') != std::string_view::npos ||
           (std::filesystem::path::preferred_separator == L'\\' && text.find('\\') != std::string_view::npos);
}

// The pattern with the part of it before its first wildcard as the file system spells it, so
// "C:\SCRA~N1P\Temp\*.log" also matches where Temp is listed in long form.
std::filesystem::path spelled_as_on_disk(const std::filesystem::path& pattern) {
    std::filesystem::path fixed;
    std::filesystem::path rest;
    for (const std::filesystem::path& part : pattern) {
        const std::u8string text = part.u8string();
        // From the first part with a wildcard on, every part goes to rest, plain ones too, since
        // nothing on disk can be looked up beyond it. In "C:\A\*\B", "C:\A" is looked up and "*\B"
        // is put back as written.
        if (!rest.empty() || has_wildcard(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()))) {
            rest /= part;
        } else {
            fixed /= part;
        }
    }
    // A pattern that begins with a wildcard, or is otherwise relative, has no fixed place to look
    // up.
    if (!fixed.is_absolute()) {
        return pattern;
    }
    return without_trailing_separator(rest.empty() ? real_spelling(fixed) : real_spelling(fixed) / rest);
}

}  // namespace

void CleanFilter::keep_changed_within(std::chrono::seconds age, std::chrono::system_clock::time_point now,
                                      std::string text) {
    // Kept in whole seconds, as file times are compared. With now at 10000 and an age of 3600 the
    // cutoff is 6400: a file of 6401 is kept, one of 6400 is not.
    const auto cutoff = std::chrono::duration_cast<std::chrono::seconds>((now - age).time_since_epoch());
    age_ = Age{age, cutoff.count()};
    age_text_ = std::move(text);
}

// Takes either a bare name, tested against the last part of any path, or a whole path, tested
// against full spellings. When it returns false, error says why and the filter is unchanged.
bool CleanFilter::add_exclusion(std::string_view pattern, std::string& error) {
    if (pattern.empty()) {
        error = "an empty pattern would match nothing";
        return false;
    }
    std::filesystem::path path = without_extended_prefix(path_from_utf8(pattern));
    // "C:" alone is the drive, as "C:\" is, not a name to look for.
    const bool drive_alone = path.has_root_name() && !path.has_root_directory() && !path.has_relative_path();
    Exclusion exclusion{std::string(pattern), {}, drive_alone || holds_separator(pattern)};
    // "*.log" comes here and matches a file of that ending in any folder, with no need to look at
    // the disk.
    if (!exclusion.whole_path) {
        exclusion.spellings.emplace_back(matching_form(path));
        exclusions_.push_back(std::move(exclusion));
        return true;
    }
    if (drive_alone) {
        path += std::filesystem::path::preferred_separator;
    }
    // Against whatever the working folder happens to be, a relative path would name a different
    // place each run.
    if (!path.is_absolute() && !pattern.starts_with('*')) {
        error = "a path must be absolute (or start with *): " + std::string(pattern);
        return false;
    }
    // "C:\Temp\keep\" names the folder itself, as "C:\Temp\keep" does.
    path = without_trailing_separator(path);
    // Both the written and the real spelling are kept, since entries may be met under either. The
    // second is added only when it differs, which spares a needless match for each entry.
    const std::string written = matching_form(path);
    const std::string real = matching_form(spelled_as_on_disk(path));
    exclusion.spellings.emplace_back(written);
    if (real != written) {
        exclusion.spellings.emplace_back(real);
    }
    exclusions_.push_back(std::move(exclusion));
    return true;
}

// Gives a copy that also knows the root's real spelling, or nothing when this filter will do as it
// is: when no exclusion is a whole path, or when the root is already spelled as on disk.
std::optional<CleanFilter> CleanFilter::spelled_for(const std::filesystem::path& root) const {
    if (std::none_of(exclusions_.begin(), exclusions_.end(), [](const Exclusion& exclusion) { return exclusion.whole_path; })) {
        return std::nullopt;
    }
    // The root as its entries are spelled below it, which lexical work could change.
    RootSpelling spelling{matching_form(root), matching_form(without_trailing_separator(real_spelling(root)))};
    // spellings_of expects a separator right after the given root, so the root must not end in one
    // itself. A lone "/" is left, as nothing would remain of it.
    while (spelling.given.size() > 1 && holds_separator(std::string_view(spelling.given).substr(spelling.given.size() - 1))) {
        spelling.given.pop_back();
    }
    if (spelling.real == spelling.given) {
        return std::nullopt;
    }
    CleanFilter spelled = *this;
    spelled.root_spellings_.push_back(std::move(spelling));
    return spelled;
}

// The path as given comes first, followed by one spelling for each root it lies at or below. With
// "/data" given and "/mnt/data" real, "/data/x" also becomes "/mnt/data/x", while "/database" is
// left alone because no separator follows the root.
std::vector<std::string> CleanFilter::spellings_of(const std::filesystem::path& path) const {
    std::vector<std::string> spellings{matching_form(path)};
    for (const RootSpelling& root : root_spellings_) {
        // Taken anew in each round, because push_back may move the strings and leave an older
        // reference dangling.
        const std::string& whole = spellings.front();
        if (whole.starts_with(root.given) &&
            (whole.size() == root.given.size() || holds_separator(std::string_view(whole).substr(root.given.size(), 1)))) {
            spellings.push_back(root.real + whole.substr(root.given.size()));
        }
    }
    return spellings;
}

// Tests this entry alone, not the folders above it; excludes does the climbing.
bool CleanFilter::excluded(const std::filesystem::path& path) const {
    if (exclusions_.empty()) {
        return false;
    }
    const std::string name = matching_form(path.filename());
    std::vector<std::string> wholes;
    for (const Exclusion& exclusion : exclusions_) {
        // The spellings are made once, and only when a whole-path exclusion is met, so filters of
        // bare names do without them.
        if (exclusion.whole_path && wholes.empty()) {
            wholes = spellings_of(path);
        }
        for (const Glob& spelling : exclusion.spellings) {
            if (!exclusion.whole_path ? spelling.matches(name)
                                      : std::any_of(wholes.begin(), wholes.end(),
                                                    [&](const std::string& whole) { return spelling.matches(whole); })) {
                return true;
            }
        }
    }
    return false;
}

// Answers for a path taken by itself: it is excluded if it or any folder above it is. Kept names
// count here too, but age, name rules, kept paths and precious tests do not.
bool CleanFilter::excludes(const std::filesystem::path& path) const {
    if (exclusions_.empty() && kept_names_.empty()) {
        return false;
    }
    // Up to the root itself: an exclusion of "/" or "C:\" covers everything on it.
    for (std::filesystem::path at = without_trailing_separator(without_extended_prefix(path));;) {
        if (excluded(at) || matches_kept_name(at)) {
            return true;
        }
        std::filesystem::path up = at.parent_path();
        // parent_path of a root gives the root again, and that of a single relative name gives an
        // empty path; either ends the climb.
        if (up.empty() || up == at) {
            return false;
        }
        at = std::move(up);
    }
}

// Each call adds a separate rule, and a file must match a pattern of every rule to be let go. With
// {"*.log"} and {"a*", "b*"}, "a.log" may go but "c.log" is kept. An empty list matches no name,
// so it keeps every file.
void CleanFilter::keep_files_not_named(std::vector<std::string> patterns) {
    for (std::string& pattern : patterns) {
        pattern = folded(path_from_utf8(pattern));
    }
    name_rules_.push_back(std::move(patterns));
}

// The folder itself is not kept, only folders below it; rule_keeps makes the distinction.
void CleanFilter::keep_folders_inside(const std::filesystem::path& folder) {
    kept_folders_inside_.push_back(folded(without_trailing_separator(folder)));
}

// Both folder and name may hold wildcards. An empty name means the folder pattern is compared with
// the entry's whole path.
void CleanFilter::keep_named_in(const std::filesystem::path& folder, std::string_view name, bool below_too) {
    kept_names_.push_back(KeptName{folded(without_trailing_separator(folder)), folded(path_from_utf8(name)), below_too});
}

void CleanFilter::keep_personal_names(const std::filesystem::path& folder, const std::vector<std::string>& names) {
    const std::string root = folded(without_trailing_separator(folder));
    for (const std::string& name : names) {
        // Kept at any depth below the folder, but marked as not told, so what_it_keeps does not
        // call them excluded.
        kept_names_.push_back(KeptName{root, folded(path_from_utf8(name)), true, false});
    }
}

void CleanFilter::keep_paths(const std::vector<std::filesystem::path>& paths) {
    for (const std::filesystem::path& path : paths) {
        // Must be the same form keeps looks up, or the set would miss. Only the very path is kept
        // by this, not what lies below it.
        kept_paths_.insert(matching_form(without_trailing_separator(path)));
    }
}

void CleanFilter::keep_precious(PreciousTest test, bool told) {
    // An empty test is dropped here because keeps calls each stored one without checking.
    if (test) {
        precious_.push_back(Precious{std::move(test), told});
    }
}

CleanFilter CleanFilter::either(const CleanFilter& first, const CleanFilter& second) {
    CleanFilter both = first;
    // The earlier cutoff keeps more files, so it keeps whatever either limit keeps.
    if (second.age_ && (!both.age_ || second.age_->changed_after < both.age_->changed_after)) {
        both.age_ = second.age_;
        both.age_text_ = second.age_text_;
    }
    const auto append = [](auto& to, const auto& from) { to.insert(to.end(), from.begin(), from.end()); };
    append(both.exclusions_, second.exclusions_);
    append(both.name_rules_, second.name_rules_);
    append(both.kept_folders_inside_, second.kept_folders_inside_);
    append(both.kept_names_, second.kept_names_);
    // This is a set, so shared paths merge. The lists above may end up with the same rule twice,
    // which changes no answer.
    both.kept_paths_.insert(second.kept_paths_.begin(), second.kept_paths_.end());
    append(both.root_spellings_, second.root_spellings_);
    append(both.precious_, second.precious_);
    return both;
}

bool CleanFilter::matches_kept_name(const std::filesystem::path& path) const {
    if (kept_names_.empty()) {
        return false;
    }
    const std::filesystem::path entry = without_trailing_separator(path);
    const std::string whole = folded(entry);
    const std::string name = folded(entry.filename());
    return std::any_of(kept_names_.begin(), kept_names_.end(), [&](const KeptName& kept) {
        if (kept.name.empty()) {
            return glob_matches(kept.folder, whole);
        }
        if (!glob_matches(kept.name, name)) {
            return false;
        }
        // Climbs from the parent, so the folder must lie above the entry. For "*.key" in "/a", the
        // entry "/a/b/x.key" is kept only with below_too; without it the climb stops after "/a/b".
        for (std::filesystem::path at = entry.parent_path(); at.has_relative_path(); at = at.parent_path()) {
            if (glob_matches(kept.folder, folded(at))) {
                return true;
            }
            if (!kept.below_too) {
                return false;
            }
        }
        return false;
    });
}

bool CleanFilter::rule_keeps(const std::filesystem::path& entry, bool folder) const {
    if (matches_kept_name(entry)) {
        return true;
    }
    // Folders answer only to the rule about subfolders, files only to the name rules.
    if (folder) {
        const std::string whole = folded(entry);
        return std::any_of(kept_folders_inside_.begin(), kept_folders_inside_.end(), [&](const std::string& root) {
            // The separator must follow the root with something after it: for root "/c", "/c/x" is
            // kept, while "/c" itself and "/cd/x" are not.
            return whole.size() > root.size() + 1 && whole.starts_with(root) && whole[root.size()] == SEPARATOR;
        });
    }
    const std::string name = folded(entry.filename());
    return std::any_of(name_rules_.begin(), name_rules_.end(), [&](const std::vector<std::string>& patterns) {
        // A rule keeps the file when none of its patterns match; one such rule is enough.
        return std::none_of(patterns.begin(), patterns.end(),
                            [&](const std::string& pattern) { return glob_matches(pattern, name); });
    });
}

// True as soon as one rule holds. The checks run from the cheapest to the dearest, which changes
// only the cost and not the answer.
bool CleanFilter::keeps(const std::filesystem::path& entry, bool folder, std::int64_t modified_seconds) const {
    // The age limit applies to files alone; a folder's own time is ignored.
    if (!folder && age_ && modified_seconds > age_->changed_after) {
        return true;
    }
    if (rule_keeps(entry, folder)) {
        return true;
    }
    if (!kept_paths_.empty() && kept_paths_.contains(matching_form(without_trailing_separator(entry)))) {
        return true;
    }
    if (excluded(entry)) {
        return true;
    }
    // Last: it may read the file, and every other answer is had from the name alone.
    return std::any_of(precious_.begin(), precious_.end(),
                       [&](const Precious& precious) { return precious.test(entry, folder); });
}

std::optional<std::chrono::seconds> CleanFilter::older_than() const {
    return age_ ? std::optional(age_->age) : std::nullopt;
}

std::vector<std::string> CleanFilter::exclusion_texts() const {
    std::vector<std::string> texts;
    for (const Exclusion& exclusion : exclusions_) {
        // The pattern as it was given to add_exclusion, not the forms it is compared in.
        texts.push_back(exclusion.text);
    }
    return texts;
}

// Builds one phrase from the rules in force, such as "changed in the last 7 days or excluded" for
// an age text of "7 days" and one exclusion. It is empty when there is nothing to tell.
std::string CleanFilter::what_it_keeps() const {
    std::vector<std::string> parts;
    if (age_) {
        parts.push_back("changed in the last " + age_text_);
    }
    // Exclusions and told kept names share the one word, so it appears once however many there
    // are.
    if (!exclusions_.empty() ||
        std::any_of(kept_names_.begin(), kept_names_.end(), [](const KeptName& kept) { return kept.told; })) {
        parts.emplace_back("excluded");
    }
    for (const std::vector<std::string>& patterns : name_rules_) {
        std::string part = "not matching";
        for (std::size_t i = 0; i < patterns.size(); ++i) {
            // The patterns appear as stored, with ASCII letters lowered, so "*.LOG" reads "*.log".
            part += (i == 0 ? " " : ", ") + patterns[i];
        }
        parts.push_back(std::move(part));
    }
    if (!kept_folders_inside_.empty()) {
        parts.emplace_back("in subfolders");
    }
    if (!kept_paths_.empty()) {
        parts.emplace_back("other targets take");
    }
    if (std::any_of(precious_.begin(), precious_.end(), [](const Precious& precious) { return precious.told; })) {
        parts.emplace_back("that may be personal files");
    }
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : " or ") + part;
    }
    return text;
}

}  // namespace sorvanta
