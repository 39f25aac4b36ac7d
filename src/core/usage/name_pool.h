#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sorvanta {

// Names kept once each: node_modules, package.json and their like appear thousands of times in a
// tree. Stored in large blocks, so a name costs its bytes and a table slot, never an allocation of
// its own. One thread adds; the names already added may be read from any thread meanwhile, since
// neither their bytes nor their slots ever move.
class NamePool {
public:
    NamePool();
    std::uint32_t add(std::string_view name);
    // A name unlikely to come again (a file's): kept without a table slot.
    std::uint32_t add_unshared(std::string_view name);
    std::string_view text(std::uint32_t index) const { return slots_[index >> SLOT_SHIFT][index & SLOT_MASK]; }

private:
    static constexpr std::size_t BLOCK_BYTES = 1U << 20U;
    static constexpr std::uint32_t SLOT_SHIFT = 12;
    static constexpr std::uint32_t SLOT_MASK = (1U << SLOT_SHIFT) - 1;
    static constexpr std::size_t MAX_SLOT_CHUNKS = 1U << 13U;  // 33 million names
    std::string_view store(std::string_view name);
    std::uint32_t append(std::string_view view);
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t used_ = BLOCK_BYTES;
    std::vector<std::unique_ptr<std::string_view[]>> slots_;  // reserved whole: never reallocated
    std::uint32_t count_ = 0;
    std::unordered_map<std::string_view, std::uint32_t> ids_;
};

// The names of a tree in several pools, one per walker that listed it, so the walkers never wait
// for each other to keep a name. A name's number tells its pool.
class NameTable {
public:
    static constexpr std::uint32_t POOL_SHIFT = 25;
    static constexpr std::size_t MAX_POOLS = 127;

    NameTable();
    // A pool of its own for one walker, or null when all are taken.
    NamePool* add_pool(std::uint32_t& number);
    static std::uint32_t id(std::uint32_t pool, std::uint32_t index) { return (pool << POOL_SHIFT) | index; }
    std::string_view text(std::uint32_t name) const {
        return pools_[name >> POOL_SHIFT]->text(name & ((1U << POOL_SHIFT) - 1));
    }

private:
    std::vector<std::unique_ptr<NamePool>> pools_;  // reserved whole: never reallocated
};

}  // namespace sorvanta
