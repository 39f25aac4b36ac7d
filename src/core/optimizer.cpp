#include "core/optimizer.h"

#include "core/utils/format.h"

namespace sorvanta {

std::string BoostResult::total_freed_str() const { return format_size(total_freed_bytes()); }

SystemOptimizer::SystemOptimizer() : SystemOptimizer(read_standard_folders()) {}

SystemOptimizer::SystemOptimizer(StandardFolders folders) : folders_(std::move(folders)) {}

BoostResult SystemOptimizer::run_game_boost() const { return {}; }

}  // namespace sorvanta
