#pragma once

#include <iosfwd>
#include <memory>
#include <vector>

#include "core/cleaner.h"
#include "core/machine/machine.h"
#include "core/optimizer.h"
#include "core/scanner.h"

namespace sorvanta {

// What a front-end works with: the scanner, the cleaner and the boost over one picture of the
// machine, so the three always agree on the folders, the catalogue and what is protected.
struct Engine {
    std::shared_ptr<const Machine> machine;
    SystemScanner scanner;
    SystemCleaner cleaner;
    SystemOptimizer optimizer;
};

// The engine over a picture of this machine taken now, with the cleaning rules and the folders of
// projects the user gave. The scan's notices and detector failures go to messages, which must
// outlive the engine.
Engine engine_for_this_machine(std::ostream& messages, std::vector<Winapp2Document> cleaning_rules = {},
                               std::vector<std::filesystem::path> project_roots = {});

// The engine over a given picture: a fixture's machine in tests.
Engine engine_for(std::shared_ptr<const Machine> machine, std::ostream& messages);

}  // namespace sorvanta
