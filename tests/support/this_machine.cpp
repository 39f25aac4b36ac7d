#include "support/this_machine.h"

#include <chrono>

namespace sorvanta::test {

std::shared_ptr<const Machine> this_machine() { return std::make_shared<const Machine>(picture_of_this_machine()); }

// The same set the picture takes, without reading the uninstall lists and Store packages too.
ProtectedLocations this_machines_locations() { return ProtectedLocations::of_this_system(); }

EntriesInUse in_use_now() { return EntriesInUse({}, std::chrono::system_clock::now()); }

SystemScanner scanner_of_this_machine(std::ostream& messages) { return engine_for(this_machine(), messages).scanner; }

std::shared_ptr<const Machine> empty_machine() { return std::make_shared<const Machine>(); }

}  // namespace sorvanta::test
