#include "support/this_machine.h"

namespace sorvanta::test {

std::shared_ptr<const Machine> this_machine() { return std::make_shared<const Machine>(picture_of_this_machine()); }

ProtectedLocations this_machines_locations() { return this_machine()->protected_locations; }

SystemScanner scanner_of_this_machine(std::ostream& messages) { return engine_for(this_machine(), messages).scanner; }

std::shared_ptr<const Machine> empty_machine() { return std::make_shared<const Machine>(); }

}  // namespace sorvanta::test
