#include "cli/rules_option.h"

#include <algorithm>
#include <filesystem>

#include "core/rules/rules_file.h"

namespace sorvanta::cli {

namespace {

constexpr std::size_t MAX_PROBLEMS_SHOWN = 20;

}  // namespace

bool read_cleaning_rules(const std::vector<std::string>& files, std::vector<Winapp2Document>& rules,
                         std::ostream& errors) {
    for (const std::string& file : files) {
        std::string why;
        std::optional<Winapp2Document> document = read_rules_file(std::filesystem::path(file), why);
        if (!document) {
            errors << "--rules: cannot read " << file << ": " << why << '\n';
            return false;
        }
        // A file that is not a rules file at all would fill the screen with its every line.
        const std::size_t shown = std::min(document->problems.size(), MAX_PROBLEMS_SHOWN);
        for (std::size_t i = 0; i < shown; ++i) {
            errors << file << ": " << document->problems[i] << '\n';
        }
        if (document->problems.size() > shown) {
            errors << file << ": " << document->problems.size() - shown << " more lines skipped\n";
        }
        rules.push_back(std::move(*document));
    }
    return true;
}

}  // namespace sorvanta::cli
