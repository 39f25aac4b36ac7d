/*
 * Asks isatty about standard output; the two console calls do nothing here.
 */
#include <unistd.h>

#include "core/platform/console_setup.h"

namespace sorvanta {

void prepare_utf8_console() {}

void release_console_if_alone() {}

bool stdout_is_terminal() { return isatty(STDOUT_FILENO) == 1; }

}  // namespace sorvanta
