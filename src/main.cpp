#include <CLI/CLI.hpp>

#include <iostream>
#include <optional>
#include <string>

#include "cli/console.h"
#include "core/utils/console_setup.h"
#include "launch_desktop.h"

int main(int argc, char** argv) {
    sorvanta::prepare_utf8_console();

    CLI::App app{"Sorvanta Studio - Master Cache & Junk Cleaner", "sorvanta"};
    std::optional<std::string> mode;
    bool dry_run = false;
    app.add_option("--cli", mode, "Run in Terminal CLI mode")->check(CLI::IsMember({"scan", "clean"}));
    app.add_flag("--dry-run", dry_run, "Simulate cleanup without deleting files");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << app.help() << '\n';
        app.exit(error);
        return 2;
    }

    if (mode == "scan") {
        sorvanta::cli::run_cli_scan();
        return 0;
    }
    if (mode == "clean") {
        return sorvanta::cli::run_cli_clean(dry_run);
    }
    return sorvanta::launch_desktop(argc, argv);
}
