#pragma once

#include <iostream>
#include <memory>

#include "core/engine.h"

namespace sorvanta::test {

// This machine as the engine pictures it now: in a test, the fixture's environment.
std::shared_ptr<const Machine> this_machine();

// The protected locations of that picture.
ProtectedLocations this_machines_locations();

// What is in use in a temporary folder judged by age alone, from now.
EntriesInUse in_use_now();

// The scanner of an engine over that picture, as the terminal and the window build it.
SystemScanner scanner_of_this_machine(std::ostream& messages = std::cout);

// A picture with no folders and nothing protected, for scanners that run stand-in rows.
std::shared_ptr<const Machine> empty_machine();

}  // namespace sorvanta::test
