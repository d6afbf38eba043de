// 128-bit identifiers of classes and interfaces, with the usual text form
// {ECAE4C79-F967-41BC-A6F3-7B70B059E233}.
#pragma once

#include "ZRKFrameExport.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// An identifier, compared field by field.
struct GUID {
  // The first 8 hexadecimal digits of the text form.
  std::uint32_t Data1;
  // The next 4.
  std::uint16_t Data2;
  // The next 4.
  std::uint16_t Data3;
  // The last 16, two per byte.
  std::uint8_t Data4[8];

  // Equal when every field is.
  friend constexpr bool operator==(const GUID& a, const GUID& b) {
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
    for (int i = 0; i < 8; ++i)
      if (a.Data4[i] != b.Data4[i]) return false;
    return true;
  }
};

// An interface's id.
using IID = GUID;
// A class's id.
using CLSID = GUID;

// Upper-case text form with braces.
ZRK_FRAME_API std::string ZRKGuidToString(const GUID& guid);
// Accepts the braced form in either case; nothing else.
ZRK_FRAME_API std::optional<GUID> ZRKGuidFromString(std::string_view text);

// Lets a GUID key an unordered container; the standard library's, not part of the reference.
// \cond
template <>
struct std::hash<GUID> {
  std::size_t operator()(const GUID& guid) const noexcept {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    mix(guid.Data1);
    mix(guid.Data2);
    mix(guid.Data3);
    for (std::uint8_t b : guid.Data4) mix(b);
    return static_cast<std::size_t>(h);
  }
};
// \endcond

constexpr IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
// Asked of any object for its ZRKBaseUnknown itself.
constexpr CLSID CLSID_ZRKBaseUnknown = {
    0x5B1E0A31, 0x6C2F, 0x4E8A, {0x9D, 0x10, 0x2A, 0x44, 0x7E, 0x01, 0xB3, 0x5C}};
// Kind of the dictionary entries that declare an interface's meta-class.
constexpr CLSID CLSID_ZRKMetaClass = {
    0x5B1E0A32, 0x6C2F, 0x4E8A, {0x9D, 0x10, 0x2A, 0x44, 0x7E, 0x01, 0xB3, 0x5C}};
