#pragma once

namespace sorvanta {

// Switches the console to UTF-8 and, on Windows, to virtual-terminal processing so ANSI colour
// codes are understood. Failures are ignored: output then still carries the same bytes. A Windows
// GUI-subsystem build run from a shell first borrows that shell's console.
void prepare_utf8_console();

// Started from Explorer, a console program gets a console window of its own; the desktop window
// gives it back so it does not linger behind. A console shared with a shell is kept, except one
// borrowed by the GUI-subsystem build, which the window has no use for.
void release_console_if_alone();

// Whether standard output is an interactive terminal (animations are drawn only there).
bool stdout_is_terminal();

}  // namespace sorvanta
