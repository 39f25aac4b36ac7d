#include "core/engine.h"

namespace sorvanta {

Engine engine_for(std::shared_ptr<const Machine> machine, std::ostream& messages) {
    return Engine{machine, SystemScanner(machine, messages), SystemCleaner(machine),
                  SystemOptimizer(system_boost_steps(machine))};
}

Engine engine_for_this_machine(std::ostream& messages) {
    return engine_for(std::make_shared<const Machine>(picture_of_this_machine()), messages);
}

}  // namespace sorvanta
