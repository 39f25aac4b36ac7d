#pragma once

namespace sorvanta {

// Opens the main window and runs its event loop; the exit status of the program.
int launch_desktop(int argc, char** argv);

}  // namespace sorvanta
