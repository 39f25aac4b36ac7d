#include "core/platform/recycle_bin.h"

namespace sorvanta {

std::string_view reason_left_in_place(RecycleResult result) {
    switch (result) {
    case RecycleResult::recycled:
    case RecycleResult::already_gone:
        return {};
    case RecycleResult::too_large:
        return "it is too large for the Recycle Bin";
    case RecycleResult::elsewhere:
        return "the Recycle Bin does not reach the drive it is on";
    case RecycleResult::bin_unusable:
        return "the Recycle Bin cannot be written";
    case RecycleResult::unsafe_path:
        return "its path passes through a link or has a name Windows would change";
    case RecycleResult::refused:
        break;
    }
    return "the Recycle Bin refused it";
}

}  // namespace sorvanta
