#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/platform/remove_tree/remove_tree.h"
#include "core/platform/remove_tree/folders_win.h"
#include "core/platform/remove_tree/listing_win.h"

namespace sorvanta::win_removal {

// Removes a folder and everything in it, depth first, one open folder handle per level. Every
// entry is opened relative to the folder that listed it and as itself, so a link is deleted as
// the link and never entered, and nothing is deleted unless its handle is the very entry listed.
class WinTreeRemover {
public:
    // With TopFolder::keep, the entries of the top folder that spare asks for stay.
    // Below the top, the entries keep asks for stay, with the folders holding them.
    WinTreeRemover(const std::filesystem::path& top, const ProtectedLocations& protected_locations,
                   const RetryHook& hook, TopFolder top_folder, const SpareEntry& spare, const KeepEntry& keep)
        : top_(top),
          protected_(protected_locations),
          hook_(hook),
          spare_(top_folder == TopFolder::keep ? spare : SpareEntry{}),
          keep_(keep),
          folders_(top, hook, top_folder) {}

    // Removes the entry top, listed in the folder open at parent, whose object name as spelled is
    // parent_name.
    RemovalResult run(HANDLE parent, const std::wstring& parent_name, const Entry& top);

private:
    // Deletes a file, or a link of any kind as the link itself, listed in the innermost folder.
    void delete_entry(Frame& frame, const Entry& entry);
    // Opens the folder listed in the innermost one and goes into it. A link, or a file that took
    // the folder's place, is deleted as it is; a folder that is not the entry listed, lies on
    // another volume or is protected is kept.
    void enter(Frame& frame, const Entry& entry);
    void spare_top_entries(Frame& top);
    bool keeps(Frame& frame, const Entry& entry, bool folder);

    const std::filesystem::path& top_;
    const ProtectedLocations& protected_;
    const RetryHook& hook_;
    const SpareEntry spare_;
    const KeepEntry& keep_;
    FolderStack folders_;
    std::int64_t removed_bytes_ = 0;
    std::int64_t spared_entries_ = 0;
    std::int64_t kept_entries_ = 0;
};

}  // namespace sorvanta::win_removal
