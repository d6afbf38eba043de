// A text shown to the user, held as UTF-8.
#pragma once

#include "ZRKFrameExport.h"
#include "ZRKString.h"

#include <string>

class ZRK_FRAME_API ZRKUnicodeString {
 public:
  ZRKUnicodeString() = default;
  // Copies UTF-8 text; null gives the null string.
  ZRKUnicodeString(const char* utf8);  // NOLINT: implicit, as for ZRKString
  // Takes UTF-8 text over.
  explicit ZRKUnicodeString(std::string utf8);
  // The text of a ZRKString, read as UTF-8.
  explicit ZRKUnicodeString(const ZRKString& text);

  // The text as UTF-8.
  const std::string& ConvertToUTF8() const { return text_; }
  // Counts characters, not bytes.
  int GetLengthInChar() const;
  // True for the empty text.
  bool IsNull() const { return text_.empty(); }

  // Comparisons compare the bytes of the texts.
  friend bool operator==(const ZRKUnicodeString& a, const ZRKUnicodeString& b) { return a.text_ == b.text_; }
  // Comparisons compare the bytes of the texts.
  friend bool operator!=(const ZRKUnicodeString& a, const ZRKUnicodeString& b) { return a.text_ != b.text_; }

 private:
  std::string text_;
};
