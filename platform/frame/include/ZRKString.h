// A byte string of the frame. Comparison is by bytes; the length counts bytes.
#pragma once

#include "ZRKFrameExport.h"

#include <string>
#include <string_view>

class ZRK_FRAME_API ZRKString {
 public:
  ZRKString() = default;
  ZRKString(const char* text);  // NOLINT: implicit, literals stand for strings everywhere
  explicit ZRKString(std::string text);

  const char* CastToCharPtr() const { return text_.c_str(); }
  int GetLengthInChar() const { return static_cast<int>(text_.size()); }
  const std::string& str() const { return text_; }

  ZRKString& operator+=(const ZRKString& other);
  friend ZRKString operator+(const ZRKString& a, const ZRKString& b);
  friend bool operator==(const ZRKString& a, const ZRKString& b) { return a.text_ == b.text_; }
  friend bool operator!=(const ZRKString& a, const ZRKString& b) { return a.text_ != b.text_; }
  friend bool operator<(const ZRKString& a, const ZRKString& b) { return a.text_ < b.text_; }

 private:
  std::string text_;
};

// Declared again outside the class so that it is exported with the class.
ZRK_FRAME_API ZRKString operator+(const ZRKString& a, const ZRKString& b);
