#pragma once

#include "cli/color_choice.h"
#include "cli/commands/clean_command.h"

namespace sorvanta::cli {

enum class Command { scan, clean };

// The terminal mode on the standard streams: colour and live lines decided from the output and
// the choice, Ctrl+C handled, the scanner's failure lines kept apart from live lines (and off
// standard output when it carries JSON). The options' cleaning rules move into the engine: a large
// rules file is held once. Returns the exit status.
int run_terminal(Command command, RunOptions options, ColorChoice color);

}  // namespace sorvanta::cli
