/*
 * Builds a fixed sample part from the table kSampleSets and serves its objects by name. The
 * constructor creates the part, then each set followed by its captures, view and annotation, and
 * records them in one list of entries. Lookups, paths and editors all go through that list, which
 * does not change again until the destructor gives up its references.
 */
#include "ZRKSampleAnnotatedPart.h"

#include "ZRKFrmEditor.h"
#include "ZRKPathElement.h"
#include "sample/AnnotatedPart.h"
#include "sample/Annotation.h"
#include "sample/AnnotationCapture.h"
#include "sample/AnnotationSet.h"
#include "sample/AnnotationView.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

constexpr const char* kPartName = "Bracket";

struct SampleCapture {
  const char* name;
  bool clippingActive;
};

struct SampleSet {
  const char* name;
  bool displayEnabled;
  // A view of an array, not a container: the array lasts because kSampleSets, which it
  // initialises, has static storage.
  std::initializer_list<SampleCapture> captures;
  const char* view;
  const char* annotation;
};

// Names must be unique over the whole table and differ from kPartName, since Find stops at the
// first match. The rows cover both display states and both clipping states.
const SampleSet kSampleSets[] = {
    {"Front annotations",
     true,
     {{"Front capture", true}, {"Section capture", false}},
     "Front view",
     "Flatness 0.05"},
    {"Rear annotations", false, {{"Rear capture", false}}, "Rear view", "Hole 12H7"},
};

// Where the part sits in its context: raised along z.
ZRKMathTransformation SamplePlacement() {
  // The matrix is the identity, so the point (1, 2, 3) of the part lies at (1, 2, 28) in its
  // context.
  return ZRKMathTransformation({1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0}, {0.0, 0.0, 25.0});
}

}  // namespace

struct ZRKSampleAnnotatedPart::Objects_ {
  struct Entry {
    std::string name;
    std::string kind;
    ZRKBaseUnknown* object;  // one reference, the part's
    ZRKBaseUnknown* set;     // borrowed: the owning set, null for the part and the sets
  };

  // A failed allocation leaves the object out of the part.
  void Add(std::string name, std::string kind, ZRKBaseUnknown* object, ZRKBaseUnknown* set) {
    if (object) entries.push_back({std::move(name), std::move(kind), object, set});
  }

  const Entry* Find(const std::string& name) const {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
    // Points into the vector, so it holds only until an entry is added; after construction none
    // is.
    return found == entries.end() ? nullptr : &*found;
  }

  std::vector<Entry> entries;
};

ZRKSampleAnnotatedPart::ZRKSampleAnnotatedPart() : objects_(new Objects_) {
  objects_->Add(kPartName, "part", new zrkannotation::AnnotatedPart(kPartName, SamplePlacement()), nullptr);
  for (const auto& sample : kSampleSets) {
    auto* set = new zrkannotation::AnnotationSet(sample.name, sample.displayEnabled);
    // SetMember's constructor calls AddRef on the set at once, so without a set its whole group is
    // left out.
    if (!set) continue;
    objects_->Add(sample.name, "set", set, nullptr);
    for (const auto& capture : sample.captures)
      objects_->Add(capture.name, "capture",
                    new zrkannotation::AnnotationCapture(set, capture.name, capture.clippingActive), set);
    objects_->Add(sample.view, "view", new zrkannotation::AnnotationView(set), set);
    objects_->Add(sample.annotation, "annotation", new zrkannotation::Annotation(set), set);
  }
}

ZRKSampleAnnotatedPart::~ZRKSampleAnnotatedPart() {
  // Runs against the order of creation, so members go before their set. An object referenced
  // elsewhere outlives this part, and a surviving member keeps its set alive too.
  for (auto entry = objects_->entries.rbegin(); entry != objects_->entries.rend(); ++entry)
    entry->object->Release();
  delete objects_;
}

// Borrowed: no reference is added for the caller, and an unknown name gives null.
ZRKBaseUnknown* ZRKSampleAnnotatedPart::Find(const std::string& name) const {
  const auto* entry = objects_->Find(name);
  return entry ? entry->object : nullptr;
}

std::vector<std::pair<std::string, std::string>> ZRKSampleAnnotatedPart::Objects() const {
  std::vector<std::pair<std::string, std::string>> objects;
  for (const auto& entry : objects_->entries) objects.emplace_back(entry.name, entry.kind);
  return objects;
}

// Lists the objects from the root down: "Front capture" gives Bracket, Front annotations, Front
// capture; "Front annotations" gives Bracket and the set; "Bracket" gives the part alone. The
// caller releases the returned path.
ZRKPathElement* ZRKSampleAnnotatedPart::PathTo(const std::string& name) const {
  const auto* entry = objects_->Find(name);
  const auto* part = objects_->Find(kPartName);
  if (!entry || !part) return nullptr;
  std::vector<ZRKBaseUnknown*> elements{part->object};
  if (entry->set) elements.push_back(entry->set);
  // Comparing addresses works because both entries come from the same vector; it keeps the part
  // from being listed twice.
  if (entry != part) elements.push_back(entry->object);
  return new ZRKPathElement(elements);
}

ZRKFrmEditor* ZRKSampleAnnotatedPart::OpenEditor(const std::string& name) const {
  auto* path = PathTo(name);
  if (!path) return nullptr;
  auto* editor = new ZRKFrmEditor(kPartName);
  if (editor) editor->SetCurrentPath(*path);
  // Gives up the reference from PathTo whether or not an editor was made.
  path->Release();
  return editor;
}

void ZRKSampleAnnotatedPart::SetDisplayEnabled(ZRKBaseUnknown* set, bool enabled) {
  // An object of another class is left alone, without an error.
  if (auto* annotationSet = ZRKSysDynamicCast<zrkannotation::AnnotationSet>(set))
    annotationSet->SetDisplayEnabled(enabled);
}
