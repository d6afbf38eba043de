#include "ResultCode.h"

#include <cstdio>

namespace zrkframe::host {

std::string ResultName(HRESULT result) {
  switch (result) {
    case S_OK: return "S_OK";
    case S_FALSE: return "S_FALSE";
    case E_FAIL: return "E_FAIL";
    case E_UNEXPECTED: return "E_UNEXPECTED";
    case E_INVALIDARG: return "E_INVALIDARG";
    case E_NOINTERFACE: return "E_NOINTERFACE";
    case E_OUTOFMEMORY: return "E_OUTOFMEMORY";
    default: break;
  }
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned int>(result));
  return text;
}

std::string ResultWords(HRESULT result) {
  const char* meaning = SUCCEEDED(result) ? "succeeded" : "failed";
  switch (result) {
    case S_FALSE: meaning = "succeeded, with nothing to do"; break;
    case E_UNEXPECTED: meaning = "failed: not what it expected"; break;
    case E_INVALIDARG: meaning = "failed: invalid argument"; break;
    case E_NOINTERFACE: meaning = "failed: not supported"; break;
    case E_OUTOFMEMORY: meaning = "failed: out of memory"; break;
    default: break;
  }
  return std::string(meaning) + " (" + ResultName(result) + ")";
}

}  // namespace zrkframe::host
