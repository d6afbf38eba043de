// Result codes by name, for what the console prints.
#pragma once

#include "ZRKTypes.h"

#include <string>

namespace zrkframe::host {

// "S_OK", "E_FAIL", ...; an unnamed code in hexadecimal.
std::string ResultName(HRESULT result);

}  // namespace zrkframe::host
