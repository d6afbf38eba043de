/*
 * Turns names into references and throws a SessionError when nothing matches, with a suggestion
 * drawn from the names that do exist.
 */
#include "Lookup.h"

#include "HostNames.h"
#include "SessionError.h"
#include "Suggestion.h"

#include "ZRKCommandHeader.h"
#include "ZRKFrame.h"
#include "ZRKSampleAnnotatedPart.h"

namespace zrkframe::host {

ZRKCommandHeader& FindListedHeader(const std::string& id) {
  ZRKCommandHeader* header = ZRKCommandHeader::GetHeaderFromList(id.c_str(), 0);
  if (!header) {
    const ZRKFrame* frame = ZRKFrame::Current();
    // Without a current frame there are no IDs to compare with, so the message ends after the
    // unknown one.
    throw SessionError("unknown header ID '" + id + "'" + (frame ? Suggestion(id, HeaderIds(*frame)) : ""));
  }
  return *header;
}

ZRKBaseUnknown& FindObject(const ZRKSampleAnnotatedPart& part, const std::string& name) {
  ZRKBaseUnknown* object = part.Find(name);
  if (!object) throw SessionError("unknown object '" + name + "'" + Suggestion(name, ObjectNames(part)));
  return *object;
}

// Checks only that the ID is not empty; one already listed passes. The result refers to the
// caller's own string.
const std::string& NewHeaderId(const std::string& id) {
  if (id.empty()) throw SessionError("a header ID must not be empty");
  return id;
}

}  // namespace zrkframe::host
