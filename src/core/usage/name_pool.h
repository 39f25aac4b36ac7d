#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sorvanta {

// Names kept once each: node_modules, package.json and their like appear thousands of times in a
// tree. Stored in large blocks, so a name costs its bytes and a table slot, never an allocation.
// Not thread-safe; the walk adds under its lock.
class NamePool {
public:
    NamePool();
    std::uint32_t add(std::string_view name);
    // A name unlikely to come again (a file's): kept without a table slot.
    std::uint32_t add_unshared(std::string_view name);
    std::string_view text(std::uint32_t id) const { return views_[id]; }
    std::size_t size() const { return views_.size(); }

private:
    std::string_view store(std::string_view name);
    static constexpr std::size_t BLOCK_BYTES = 1U << 20U;
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t used_ = BLOCK_BYTES;
    std::vector<std::string_view> views_;
    std::unordered_map<std::string_view, std::uint32_t> ids_;
};

}  // namespace sorvanta
