#include "core/rules/rules_file.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <system_error>

namespace sorvanta {

namespace {

// The community's file is a few megabytes; anything far larger is not a rules file.
constexpr std::uintmax_t MAX_RULES_BYTES = 64U * 1024U * 1024U;

}  // namespace

std::optional<Winapp2Document> read_rules_file(const std::filesystem::path& path, std::string& error) {
    std::error_code failure;
    if (!std::filesystem::is_regular_file(path, failure)) {
        error = failure ? failure.message() : "not a file";
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, failure);
    if (failure || size > MAX_RULES_BYTES) {
        error = failure ? failure.message() : "larger than a rules file can be";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        error = "it cannot be read";
        return std::nullopt;
    }
    // A line at a time into one buffer: the entries are kept, never the whole text.
    Winapp2Reader reader;
    std::string line;
    while (std::getline(in, line)) {
        reader.feed(line);
    }
    if (in.bad()) {
        error = "it cannot be read";
        return std::nullopt;
    }
    return reader.finish();
}

std::span<const std::string> ToldRulesFile::told_problems() const {
    if (!document) {
        return {};
    }
    const std::span<const std::string> problems(document->problems);
    return problems.first(std::min(problems.size(), MAX_PROBLEMS_TOLD));
}

std::size_t ToldRulesFile::untold_problems() const {
    return document ? document->problems.size() - told_problems().size() : 0;
}

ToldRulesFile read_rules_file_to_tell(const std::filesystem::path& path) {
    ToldRulesFile told;
    told.document = read_rules_file(path, told.error);
    return told;
}

}  // namespace sorvanta
