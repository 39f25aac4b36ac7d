#pragma once

#include <filesystem>
#include <functional>

#include "core/platform/dir_stats.h"
#include "core/platform/remove_tree/remove_tree.h"
#include "core/records/models.h"

// A bin holds each item it was handed beside a record of where the item came from; without the
// record no desktop can put the item back. Emptying a bin entry by entry, as a filter or a locked
// file makes a clean do, must therefore never take a record whose item stays. Which item a record
// belongs to is read from the bin's layout; whether the item stays is decided by what the removal
// of the items actually left, never by what the scan expected it to leave.
namespace sorvanta {

// What emptying the bin removes when keep says which entries stay (nothing stays without keep):
// the items and other entries keep lets go of, less the record of every item of which keep holds
// anything, so that the scan's size is what the clean takes.
DirStats bin_stats(const std::filesystem::path& bin, BinLayout layout, const KeepEntry& keep);

// One removal of the bin's folder under the keep given, made as the cleaner makes every removal.
using BinRemoval = std::function<RemovalResult(const KeepEntry& keep)>;

// Empties the bin in two removals: first its items, under keep; then everything else under keep,
// but for the records of the items still there, whether keep held them or they could not be
// removed. The result adds both up; its kept_entries counts what keep held, and nothing else.
RemovalResult empty_bin(const std::filesystem::path& bin, BinLayout layout, const KeepEntry& keep,
                        const BinRemoval& removal);

}  // namespace sorvanta
