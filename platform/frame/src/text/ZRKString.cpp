/*
 * Wraps a std::string: a null pointer gives an empty one, and + works on a copy of its left side.
 */
#include "ZRKString.h"

#include <utility>

ZRKString::ZRKString(const char* text) : text_(text ? text : "") {}

ZRKString::ZRKString(std::string text) : text_(std::move(text)) {}

ZRKString& ZRKString::operator+=(const ZRKString& other) {
  text_ += other.text_;
  return *this;
}

ZRKString operator+(const ZRKString& a, const ZRKString& b) {
  ZRKString sum(a);
  sum += b;
  return sum;
}
