// Writes a Winapp2-format rules file of many entries for run_rules_bench.sh: each entry is detected
// by a file or a registry key and names one folder of files to take; one in every `detected`
// entries is detected by a folder the script makes, so the scan reads every entry and measures a
// few. Never run by CTest.
// Usage: rules_file_gen <file> <entries> <detected every>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: rules_file_gen <file> <entries> <detected every>\n");
        return 2;
    }
    const long entries = std::atol(argv[2]);
    const long every = std::atol(argv[3]);
    std::ofstream out(argv[1], std::ios::binary);
    out << "; Version: bench\n";
    for (long i = 0; i < entries; ++i) {
        const std::string id = std::to_string(i);
        out << "[A" << id << "]\n";
        if (i % every == 0) {
            out << "DetectFile=%LocalAppData%\\BenchApp" << i / every << "\n";
            out << "FileKey1=%LocalAppData%\\BenchApp" << i / every << "\\Cache|*.*\n";
        } else if (i % 4 != 1) {
            out << "Detect=HKCU\\A" << id << "\nFileKey1=%AppData%\\A" << id << "|*.log\n";
        } else {
            out << "DetectFile=%AppData%\\A" << id << "\nFileKey1=%AppData%\\A" << id << "|*.tmp\n";
        }
    }
    return out.good() ? 0 : 1;
}
