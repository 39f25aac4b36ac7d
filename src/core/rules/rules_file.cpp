#include "core/rules/rules_file.h"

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

}  // namespace sorvanta
