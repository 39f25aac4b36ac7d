#include "core/usage/name_pool.h"

#include <cstring>

namespace sorvanta {

NamePool::NamePool() { add({}); }

std::uint32_t NamePool::add(std::string_view name) {
    if (const auto found = ids_.find(name); found != ids_.end()) {
        return found->second;
    }
    const std::string_view view = store(name);
    const auto id = static_cast<std::uint32_t>(views_.size());
    views_.push_back(view);
    ids_.emplace(view, id);
    return id;
}

std::uint32_t NamePool::add_unshared(std::string_view name) {
    const auto id = static_cast<std::uint32_t>(views_.size());
    views_.push_back(store(name));
    return id;
}

std::string_view NamePool::store(std::string_view name) {
    if (blocks_.empty() || name.size() > BLOCK_BYTES - used_) {
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(BLOCK_BYTES));
        used_ = 0;
    }
    char* stored = blocks_.back().get() + used_;
    if (!name.empty()) {
        std::memcpy(stored, name.data(), name.size());
    }
    used_ += name.size();
    return {stored, name.size()};
}

}  // namespace sorvanta
