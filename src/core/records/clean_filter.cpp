#include "core/records/clean_filter.h"

#include "core/text/glob.h"
#include "core/text/path_text.h"

namespace sorvanta {

namespace {

std::filesystem::path path_of_utf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

bool holds_separator(std::string_view text) {
    return text.find('/') != std::string_view::npos ||
           (std::filesystem::path::preferred_separator == L'\\' && text.find('\\') != std::string_view::npos);
}

}  // namespace

void CleanFilter::keep_changed_within(std::chrono::seconds age, std::chrono::system_clock::time_point now,
                                      std::string text) {
    const auto cutoff = std::chrono::duration_cast<std::chrono::seconds>((now - age).time_since_epoch());
    age_ = Age{age, cutoff.count()};
    age_text_ = std::move(text);
}

bool CleanFilter::add_exclusion(std::string_view pattern, std::string& error) {
    if (pattern.empty()) {
        error = "an empty pattern would match nothing";
        return false;
    }
    Exclusion exclusion{std::string(pattern), {}, holds_separator(pattern)};
    std::filesystem::path path = path_of_utf8(pattern);
    if (exclusion.whole_path) {
        // Against whatever the working folder happens to be, a relative path would name a different
        // place each run.
        if (!path.is_absolute() && !pattern.starts_with('*')) {
            error = "a path must be absolute (or start with *): " + std::string(pattern);
            return false;
        }
        path = path.lexically_normal();
        // "C:\Temp\keep\" names the folder itself, as "C:\Temp\keep" does.
        while (!path.has_filename() && path.has_relative_path()) {
            path = path.parent_path();
        }
    }
    exclusion.pattern = matching_form(path);
    exclusions_.push_back(std::move(exclusion));
    return true;
}

bool CleanFilter::matches(const Exclusion& exclusion, const std::string& path, const std::string& name) const {
    return glob_matches(exclusion.pattern, exclusion.whole_path ? path : name);
}

bool CleanFilter::excludes(const std::filesystem::path& path) const {
    if (exclusions_.empty()) {
        return false;
    }
    std::filesystem::path at = path.lexically_normal();
    while (!at.has_filename() && at.has_relative_path()) {
        at = at.parent_path();
    }
    for (; at.has_relative_path(); at = at.parent_path()) {
        const std::string whole = matching_form(at);
        const std::string name = matching_form(at.filename());
        for (const Exclusion& exclusion : exclusions_) {
            if (matches(exclusion, whole, name)) {
                return true;
            }
        }
    }
    return false;
}

bool CleanFilter::keeps(const std::filesystem::path& entry, bool folder, std::int64_t modified_seconds) const {
    if (!folder && age_ && modified_seconds > age_->changed_after) {
        return true;
    }
    if (exclusions_.empty()) {
        return false;
    }
    const std::string whole = matching_form(entry);
    const std::string name = matching_form(entry.filename());
    for (const Exclusion& exclusion : exclusions_) {
        if (matches(exclusion, whole, name)) {
            return true;
        }
    }
    return false;
}

std::optional<std::chrono::seconds> CleanFilter::older_than() const {
    return age_ ? std::optional(age_->age) : std::nullopt;
}

std::vector<std::string> CleanFilter::exclusion_texts() const {
    std::vector<std::string> texts;
    for (const Exclusion& exclusion : exclusions_) {
        texts.push_back(exclusion.text);
    }
    return texts;
}

std::string CleanFilter::what_it_keeps() const {
    std::string text = age_ ? "changed in the last " + age_text_ : std::string();
    if (!exclusions_.empty()) {
        text += (text.empty() ? "" : " or ") + std::string("excluded");
    }
    return text;
}

}  // namespace sorvanta
