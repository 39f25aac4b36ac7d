#include "cli/rules_option.h"

#include <filesystem>

#include "core/rules/rules_file.h"

namespace sorvanta::cli {

bool read_cleaning_rules(const std::vector<std::string>& files, std::vector<Winapp2Document>& rules,
                         std::ostream& errors) {
    for (const std::string& file : files) {
        std::string why;
        std::optional<Winapp2Document> document = read_rules_file(std::filesystem::path(file), why);
        if (!document) {
            errors << "--rules: cannot read " << file << ": " << why << '\n';
            return false;
        }
        for (const std::string& problem : document->problems) {
            errors << file << ": " << problem << '\n';
        }
        rules.push_back(std::move(*document));
    }
    return true;
}

}  // namespace sorvanta::cli
