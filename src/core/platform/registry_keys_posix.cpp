#include "core/platform/registry_keys.h"

namespace sorvanta {

bool registry_key_exists(std::string_view /*key*/) { return false; }

}  // namespace sorvanta
