#pragma once

#include <windows.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "core/platform/remove_tree/remove_tree.h"
#include "core/platform/remove_tree/handles_win.h"
#include "core/platform/remove_tree/listing_win.h"
#include "core/platform/scoped_handle.h"

namespace sorvanta::win_removal {

// One folder a removal is inside, held open by the handle that lists it, empties it and at last
// deletes it.
struct Frame {
    ScopedHandle handle;
    FileIdentity identity;
    // The object name as listed, which the handle was shown to have.
    std::wstring object_name;
    std::wstring name;
    std::vector<Entry> entries;
    std::size_t next = 0;
    // Something stayed that should have gone.
    bool kept = false;
    // Something stayed because the keep predicate asked for it.
    bool held = false;
    bool deletable = true;
};

// The folders a removal is inside, outermost first: the folder around the target, which is never
// changed, then the target itself, then the folders on the way down to the one being emptied.
// Entering a folder lists it; leaving it deletes it.
class FolderStack {
public:
    FolderStack(const std::filesystem::path& top, const RetryHook& hook, TopFolder top_folder)
        : top_(top), hook_(hook), top_folder_(top_folder) {}

    // Starts at the folder around the target, whose object name as spelled is parent_name.
    void begin_in(const std::wstring& parent_name);

    bool inside_target() const { return frames_.size() > 1; }
    Frame& innermost() { return frames_.back(); }
    // Whether anything of the target stayed, once the removal has climbed out of it.
    bool anything_kept() const { return frames_.front().kept; }

    // The path of the entry called leaf inside the innermost folder, or of that folder itself for
    // an empty leaf, for the retry hook.
    std::filesystem::path path_of(const std::wstring& leaf) const;

    // Enters the folder called name inside the innermost one, open at handle and shown to be the
    // entry listed there, and lists it.
    void push(ScopedHandle handle, const HandleFacts& facts, const std::wstring& name, bool deletable);

    // Leaves the innermost folder, now emptied as far as possible, and deletes it through the
    // handle that emptied it.
    void climb();

private:
    const std::filesystem::path& top_;
    const RetryHook& hook_;
    const TopFolder top_folder_;
    std::vector<Frame> frames_;
};

}  // namespace sorvanta::win_removal
