// Our globs against the table glob_reference_table.py made from git's matcher: every pair must
// agree. Usage: glob_reference_check <table file>
#include <fstream>
#include <iostream>
#include <string>

#include "core/text/glob.h"

// Exits with 0 when all pairs agree, 1 when some do not or the table is too short, and 2 for wrong
// usage or a malformed line.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: glob_reference_check <table file>\n";
        return 2;
    }
    std::ifstream table(argv[1]);
    std::string line;
    long pairs = 0;
    long disagreements = 0;
    while (std::getline(table, line)) {
        const auto first = line.find('\t');
        const auto second = line.find('\t', first + 1);
        // The verdict is a single character, so the first tab must sit at index 1. For "1",
        // "*.iso" and "ubuntu.iso" joined by tabs, the second tab is at 7 and the pattern is the
        // five characters between.
        if (first != 1 || second == std::string::npos) {
            std::cerr << "not a line of the table: " << line << '\n';
            return 2;
        }
        const bool expected = line[0] == '1';
        const std::string pattern = line.substr(first + 1, second - first - 1);
        const std::string path = line.substr(second + 1);
        ++pairs;
        if (sorvanta::glob_matches(pattern, path) != expected) {
            // All disagreements are counted, but only the first 40 are printed.
            if (++disagreements <= 40) {
                std::cerr << (expected ? "git matches, we do not: " : "we match, git does not: ") << pattern << "  "
                          << path << '\n';
            }
        }
    }
    std::cout << pairs << " pairs, " << disagreements << " disagreements\n";
    // An empty or unreadable table has no disagreements either, so a minimum number of pairs is
    // required as well.
    return pairs > 1000 && disagreements == 0 ? 0 : 1;
}
