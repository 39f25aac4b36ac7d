// Stands in for a program planted where a command must not be looked for: when it runs, it leaves
// a mark next to itself.
#include <filesystem>
#include <fstream>

int main(int, char** argv) {
    std::ofstream(std::filesystem::path(argv[0]).parent_path() / "planted-program-ran") << "ran\n";
    return 0;
}
