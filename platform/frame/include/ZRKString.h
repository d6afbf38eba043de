// A byte string of the frame. Comparison is by bytes; the length counts bytes.
#pragma once

#include "ZRKFrameExport.h"

#include <string>
#include <string_view>

class ZRK_FRAME_API ZRKString {
 public:
  ZRKString() = default;
  // Copies text; null gives the empty string.
  ZRKString(const char* text);  // NOLINT: implicit, literals stand for strings everywhere
  // Takes text over.
  explicit ZRKString(std::string text);

  // The text, valid while the string lives unchanged; never null.
  const char* CastToCharPtr() const { return text_.c_str(); }
  // The length in bytes.
  int GetLengthInChar() const { return static_cast<int>(text_.size()); }
  // The text as a standard string.
  const std::string& str() const { return text_; }

  // Appends other.
  ZRKString& operator+=(const ZRKString& other);
  friend ZRKString operator+(const ZRKString& a, const ZRKString& b);
  // Comparisons compare the bytes of the texts.
  friend bool operator==(const ZRKString& a, const ZRKString& b) { return a.text_ == b.text_; }
  // Comparisons compare the bytes of the texts.
  friend bool operator!=(const ZRKString& a, const ZRKString& b) { return a.text_ != b.text_; }
  // Comparisons compare the bytes of the texts.
  friend bool operator<(const ZRKString& a, const ZRKString& b) { return a.text_ < b.text_; }

 private:
  std::string text_;
};

// Declared again outside the class so that it is exported with the class.
ZRK_FRAME_API ZRKString operator+(const ZRKString& a, const ZRKString& b);
