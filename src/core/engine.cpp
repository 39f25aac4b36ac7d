#include "core/engine.h"

#include <utility>

#include "core/detector_rows.h"

namespace sorvanta {

Engine engine_for(std::shared_ptr<const Machine> machine, std::ostream& messages) {
    return Engine{machine, SystemScanner(machine, detector_rows_for(*machine), messages), SystemCleaner(machine),
                  SystemOptimizer(system_boost_steps(machine))};
}

Engine engine_for_this_machine(std::ostream& messages, std::vector<Winapp2Document> cleaning_rules,
                               std::vector<std::filesystem::path> project_roots) {
    Machine machine = picture_of_this_machine();
    machine.project_roots = std::move(project_roots);
    take_cleaning_rules(machine, std::move(cleaning_rules));
    return engine_for(std::make_shared<const Machine>(std::move(machine)), messages);
}

}  // namespace sorvanta
