// Result codes by name, for what the console prints.
#pragma once

#include "ZRKTypes.h"

#include <string>

namespace zrkframe::host {

// "S_OK", "E_FAIL", ...; an unnamed code in hexadecimal.
std::string ResultName(HRESULT result);
// What the result means, with its name: "succeeded (S_OK)", "failed: invalid argument
// (E_INVALIDARG)", "failed (0x80001234)".
std::string ResultWords(HRESULT result);

}  // namespace zrkframe::host
