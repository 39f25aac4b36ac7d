#pragma once

#include <string_view>

namespace sorvanta {

// Whether the registry key exists and may be read, spelled "HKCU\Software\Vendor",
// "HKEY_CURRENT_USER\Software\Vendor" or the same with HKLM (whose 64- and 32-bit views both
// count), HKCR or HKU. False for any other spelling, and where there is no registry.
bool registry_key_exists(std::string_view key);

}  // namespace sorvanta
