// A sample annotated part: what hosts and tests open in an editor.
//
//   Part "Bracket"
//     Set "Front annotations" (display enabled)
//       Capture "Front capture" (clipping on), Capture "Section capture" (clipping off)
//       View "Front view", Annotation "Flatness 0.05"
//     Set "Rear annotations" (display disabled)
//       Capture "Rear capture" (clipping off)
//       View "Rear view", Annotation "Hole 12H7"
//
// Objects are found by name; each knows the set that owns it.
#pragma once

#include "ZRKAnnotationExport.h"
#include "ZRKString.h"

#include <string>
#include <vector>

class ZRKBaseUnknown;
class ZRKFrmEditor;
class ZRKPathElement;

class ZRK_ANNOTATION_API ZRKSampleAnnotatedPart {
 public:
  ZRKSampleAnnotatedPart();
  ZRKSampleAnnotatedPart(const ZRKSampleAnnotatedPart&) = delete;
  ZRKSampleAnnotatedPart& operator=(const ZRKSampleAnnotatedPart&) = delete;
  ~ZRKSampleAnnotatedPart();

  // Borrowed; null for an unknown name. The part itself is "Bracket".
  ZRKBaseUnknown* Find(const std::string& name) const;
  // Every object's name with its kind ("part", "set", "capture", "view", "annotation").
  std::vector<std::pair<std::string, std::string>> Objects() const;

  // The path from the part to the named object, through its set; null for an unknown name.
  // One reference for the caller.
  ZRKPathElement* PathTo(const std::string& name) const;
  // A new editor on the part, its current path ending at the named object. One reference for
  // the caller.
  ZRKFrmEditor* OpenEditor(const std::string& name) const;

  // A set's display state, which ZRKDfuFacetServices::IsDisplayEnabled reports.
  static void SetDisplayEnabled(ZRKBaseUnknown* set, bool enabled);

 private:
  struct Objects_;
  Objects_* objects_;
};
