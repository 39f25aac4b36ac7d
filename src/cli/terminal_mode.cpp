#include "cli/terminal_mode.h"

#include <cstdlib>
#include <iostream>
#include <utility>

#include "cli/interrupt.h"
#include "core/engine.h"
#include "core/platform/console_setup.h"

namespace sorvanta::cli {

int run_terminal(Command command, RunOptions options, ColorChoice color) {
    const bool on_terminal = stdout_is_terminal();
    const bool live = on_terminal && !options.json;
    set_color_enabled(!options.json && use_color(color, on_terminal, std::getenv("NO_COLOR")));

    std::ostream& message_stream = options.json ? std::cerr : std::cout;
    LineRelay relay([&message_stream](std::string_view line) { message_stream << line << std::endl; });
    std::ostream scan_messages(&relay);
    const Engine engine = engine_for_this_machine(scan_messages, std::move(options.cleaning_rules),
                                                  std::move(options.project_roots));

    const InterruptHandler interrupts(live);
    options.stop_requested = interrupt_requested;
    const Terminal terminal{std::cout, std::cin, live, live, &relay};
    return command == Command::scan ? run_scan_command(engine.scanner, terminal, options)
                                    : run_clean_command(engine.scanner, engine.cleaner, terminal, options);
}

}  // namespace sorvanta::cli
