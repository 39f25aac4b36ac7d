#include "core/projects/developer_row.h"

#include <iterator>
#include <utility>

#include "core/projects/project_artifacts.h"

namespace sorvanta {

TargetList with_project_artifacts(const Machine& machine, TargetList dev_caches) {
    std::vector<std::filesystem::path> offered;
    for (const TargetPtr& target : dev_caches) {
        if (target) {
            offered.push_back(target->path);
        }
    }
    TargetList outputs = scan_project_artifacts(machine, offered);
    std::move(outputs.begin(), outputs.end(), std::back_inserter(dev_caches));
    return dev_caches;
}

}  // namespace sorvanta
