#include "objects/NameGuid.h"

#include <cstdint>

namespace zrkframe {
namespace {

// 64-bit FNV-1a, started from a chosen basis so that two runs give two independent halves.
std::uint64_t Fnv1a(std::string_view text, std::uint64_t basis) {
  std::uint64_t hash = basis;
  for (char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace

GUID GuidFromName(std::string_view name) {
  const std::uint64_t high = Fnv1a(name, 14695981039346656037ull);
  const std::uint64_t low = Fnv1a(name, 0x9E3779B97F4A7C15ull);
  GUID guid{};
  guid.Data1 = static_cast<std::uint32_t>(high >> 32);
  guid.Data2 = static_cast<std::uint16_t>(high >> 16);
  guid.Data3 = static_cast<std::uint16_t>((high & 0x0FFF) | 0x8000);  // version 8
  for (int i = 0; i < 8; ++i) guid.Data4[i] = static_cast<std::uint8_t>(low >> (56 - 8 * i));
  guid.Data4[0] = static_cast<std::uint8_t>((guid.Data4[0] & 0x3F) | 0x80);  // RFC variant
  return guid;
}

}  // namespace zrkframe
