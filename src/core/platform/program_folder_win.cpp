#include "core/platform/program_folder.h"

#include <windows.h>

#include <string>

namespace sorvanta {

std::filesystem::path program_folder() {
    // The buffer grows until the whole name fits: a program below a long path has more than
    // MAX_PATH characters.
    std::wstring name(MAX_PATH, L'\0');
    for (int attempt = 0; attempt < 8; ++attempt) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) {
            return {};
        }
        if (length < name.size()) {
            name.resize(length);
            return std::filesystem::path(name).parent_path();
        }
        name.resize(name.size() * 2);
    }
    return {};
}

}  // namespace sorvanta
