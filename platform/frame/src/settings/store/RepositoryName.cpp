/*
 * Checks length and first byte, then each byte against plain ASCII ranges, so the locale plays no
 * part; "a/b" fails at its slash.
 */
#include "settings/store/RepositoryName.h"

namespace zrkframe {

namespace {

bool IsNameByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
         c == '.';
}

}  // namespace

bool IsValidRepositoryName(std::string_view name) {
  if (name.empty() || name.size() > kMaxRepositoryNameLength || name.front() == '.') return false;
  for (const char c : name) {
    if (!IsNameByte(c)) return false;
  }
  return true;
}

}  // namespace zrkframe
