// A text shown to the user, held as UTF-8.
#pragma once

#include "ZRKFrameExport.h"
#include "ZRKString.h"

#include <string>

class ZRK_FRAME_API ZRKUnicodeString {
 public:
  ZRKUnicodeString() = default;
  ZRKUnicodeString(const char* utf8);  // NOLINT: implicit, as for ZRKString
  explicit ZRKUnicodeString(std::string utf8);
  explicit ZRKUnicodeString(const ZRKString& text);

  const std::string& ConvertToUTF8() const { return text_; }
  // Counts characters, not bytes.
  int GetLengthInChar() const;
  bool IsNull() const { return text_.empty(); }

  friend bool operator==(const ZRKUnicodeString& a, const ZRKUnicodeString& b) { return a.text_ == b.text_; }
  friend bool operator!=(const ZRKUnicodeString& a, const ZRKUnicodeString& b) { return a.text_ != b.text_; }

 private:
  std::string text_;
};
