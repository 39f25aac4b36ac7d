/*
 * Copies names into 1 MiB blocks and hands out numbers that lead back to them through chunks of
 * 4096 views. A shared name is looked up first, while an unshared one goes straight to storage.
 * Both paths then copy the bytes and take the next number, and a table of pools gives each caller
 * of add_pool its own.
 */
#include "core/usage/name_pool.h"

#include <cstring>
#include <stdexcept>

namespace sorvanta {

NamePool::NamePool() {
    slots_.reserve(MAX_SLOT_CHUNKS);
    add({});
}

std::uint32_t NamePool::add(std::string_view name) {
    if (const auto found = ids_.find(name); found != ids_.end()) {
        return found->second;
    }
    const std::string_view view = store(name);
    const std::uint32_t index = append(view);
    // The key must view the stored copy, since the caller's bytes may not outlive the call.
    ids_.emplace(view, index);
    return index;
}

std::uint32_t NamePool::add_unshared(std::string_view name) { return append(store(name)); }

std::uint32_t NamePool::append(std::string_view view) {
    if ((count_ & SLOT_MASK) == 0) {
        if (slots_.size() == MAX_SLOT_CHUNKS) {
            throw std::length_error("name pool full");
        }
        slots_.push_back(std::make_unique<std::string_view[]>(SLOT_MASK + 1));
    }
    // Number 5000 lands in chunk 1, slot 904.
    slots_[count_ >> SLOT_SHIFT][count_ & SLOT_MASK] = view;
    return count_++;
}

std::string_view NamePool::store(std::string_view name) {
    // A name never spans two blocks; the old block's tail stays unused.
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

NameTable::NameTable() {
    pools_.reserve(MAX_POOLS);
    pools_.push_back(std::make_unique<NamePool>());
}

NamePool* NameTable::add_pool(std::uint32_t& number) {
    if (pools_.size() == MAX_POOLS) {
        return nullptr;
    }
    number = static_cast<std::uint32_t>(pools_.size());
    pools_.push_back(std::make_unique<NamePool>());
    return pools_.back().get();
}

}  // namespace sorvanta
