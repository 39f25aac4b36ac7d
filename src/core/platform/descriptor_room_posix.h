#pragma once

#include <sys/resource.h>

#include <algorithm>

namespace sorvanta {

// How many walkers, each holding up to per_walker descriptors at once, fit under the process's
// descriptor limit with room left for the rest of the program: at least one, at most most.
inline int walkers_within_descriptor_limit(rlim_t per_walker, int most) {
    constexpr rlim_t KEPT_FREE = 128;
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur <= KEPT_FREE + per_walker) {
        return 1;
    }
    return static_cast<int>(std::clamp<rlim_t>((limit.rlim_cur - KEPT_FREE) / per_walker, 1, static_cast<rlim_t>(most)));
}

}  // namespace sorvanta
