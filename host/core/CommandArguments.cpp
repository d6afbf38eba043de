/*
 * Turns the words of a command line into integers, switches, listed headers and objects of a part,
 * and throws a ConsoleError quoting the word that does not fit, with a suggestion where names can
 * be compared.
 */
#include "CommandArguments.h"

#include "ConsoleError.h"
#include "SessionNames.h"
#include "Suggestion.h"

#include "ZRKCommandHeader.h"
#include "ZRKFrame.h"
#include "ZRKSampleAnnotatedPart.h"

#include <charconv>

namespace zrkframe::host {

int ParseInteger(const std::string& word, const char* what) {
  int value = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  // The whole word must be the number: for "12x" from_chars yields 12 but stops before 'x', so
  // stop != end refuses it. A leading blank or '+', and a value outside int, are refused too.
  if (word.empty() || error != std::errc() || stop != end) {
    throw ConsoleError(std::string(what) + " must be an integer, not '" + word + "'");
  }
  return value;
}

bool ParseOnOff(const std::string& word) {
  if (word == "on") return true;
  if (word == "off") return false;
  throw ConsoleError("expected 'on' or 'off', not '" + word + "'");
}

ZRKCommandHeader& FindListedHeader(const std::string& id) {
  ZRKCommandHeader* header = ZRKCommandHeader::GetHeaderFromList(id.c_str(), 0);
  if (!header) {
    // Without a current frame there are no IDs to compare with, so the message ends after the
    // quoted ID.
    const ZRKFrame* frame = ZRKFrame::Current();
    throw ConsoleError("unknown header ID '" + id + "'" + (frame ? Suggestion(id, HeaderIds(*frame)) : ""));
  }
  return *header;
}

ZRKBaseUnknown& FindObject(const ZRKSampleAnnotatedPart& part, const std::string& name) {
  ZRKBaseUnknown* object = part.Find(name);
  if (!object) throw ConsoleError("unknown object '" + name + "'" + Suggestion(name, ObjectNames(part)));
  return *object;
}

const std::string& NewHeaderId(const std::string& id) {
  if (id.empty()) throw ConsoleError("a header ID must not be empty");
  return id;
}

}  // namespace zrkframe::host
