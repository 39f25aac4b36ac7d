#pragma once

#include <windows.h>

#include <utility>

#include "core/platform/remove_tree/handles_win.h"
#include "core/platform/scoped_handle.h"
#include "core/safety/protected_paths.h"

namespace sorvanta {

// The folder holding a walk's target, as the walk opened it. Held open, its file ID cannot be
// freed and handed to another folder while a removal still compares against it.
class WalkedFolder {
public:
    WalkedFolder(ScopedHandle handle, const FileIdentity& identity) : handle_(std::move(handle)), identity_(identity) {}

    // Whether the folder behind handle is this very folder, whatever path each was opened by.
    bool is(HANDLE handle) const {
        const auto facts = win_removal::facts_of(handle);
        return facts && facts->identity == identity_;
    }

private:
    ScopedHandle handle_;
    FileIdentity identity_;
};

}  // namespace sorvanta
