#pragma once

#include <filesystem>

#include "cli/color_choice.h"

namespace sorvanta::cli {

struct UsageCommandOptions {
    std::filesystem::path path = ".";
    int depth = 2;
    int top = 10;
    bool json = false;
};

// `--cli usage`: where the space below a folder went, as a tree with bars (or its JSON document),
// the targets a scan of this machine finds marked with their safety. 2 for a path that is not a
// folder, 1 when folders could not be read (each is listed), 130 when Ctrl+C stopped the walk
// (what was measured printed, marked incomplete).
int run_usage_command(const UsageCommandOptions& options, ColorChoice color);

}  // namespace sorvanta::cli
