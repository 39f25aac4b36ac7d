#include <iostream>

#include "launch_desktop.h"

namespace sorvanta {

int launch_desktop(int, char**) {
    std::cerr << "This build of Sorvanta Studio has no desktop window.\n"
                 "Use the terminal mode instead: sorvanta --cli scan, or sorvanta --cli clean [--dry-run].\n";
    return 1;
}

}  // namespace sorvanta
