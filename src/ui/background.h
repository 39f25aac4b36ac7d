#pragma once

#include <functional>

namespace sorvanta::ui {

// Runs work on a fresh thread that nobody waits for: the window may close while it runs. The
// work must own everything it uses and reach widgets only through a Poster.
void run_in_background(std::function<void()> work);

// Whether any work started above is still running.
bool background_work_running();

}  // namespace sorvanta::ui
