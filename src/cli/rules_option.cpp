#include "cli/rules_option.h"

#include <filesystem>

#include "core/rules/rules_file.h"

namespace sorvanta::cli {

bool read_cleaning_rules(const std::vector<std::string>& files, std::vector<Winapp2Document>& rules,
                         std::ostream& errors) {
    for (const std::string& file : files) {
        ToldRulesFile told = read_rules_file_to_tell(std::filesystem::path(file));
        if (!told.document) {
            errors << "--rules: cannot read " << file << ": " << told.error << '\n';
            return false;
        }
        for (const std::string& problem : told.told_problems()) {
            errors << file << ": " << problem << '\n';
        }
        if (told.untold_problems() > 0) {
            errors << file << ": " << told.untold_problems() << " more lines skipped\n";
        }
        rules.push_back(std::move(*told.document));
    }
    return true;
}

}  // namespace sorvanta::cli
