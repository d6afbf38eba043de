#include "ReadOnceNotes.h"

#include "Effect.h"
#include "HeaderDescription.h"

#include "ZRKCommandHeader.h"
#include "ZRKSettingBinding.h"

namespace zrkframe::host {

namespace {

// A header reads the first value of its key, and its own default when the key holds none.
bool ShowsCheckedAtStart(const ZRKSettingBinding& binding, const std::optional<std::vector<int>>& stored) {
  if (stored && !stored->empty()) return stored->front() != 0;
  return binding.defaultValue != 0;
}

const char* CheckedWord(bool checked) { return checked ? "checked" : "unchecked"; }

void NoteHeaders(const std::vector<ZRKBoundHeader>& bound, const KeyChange& change,
                 std::vector<std::string>& notes) {
  for (const ZRKBoundHeader& header : bound) {
    if (header.binding->followsChanges || !header.binding->Covers(change.key)) continue;
    const bool now = ShowsChecked(ReadState(*header.header));
    const bool atStart = ShowsCheckedAtStart(*header.binding, change.now);
    if (now == atStart) continue;
    notes.push_back(header.header->GetID().str() + " reads " + change.key +
                    " once, when it is made: it shows " + CheckedWord(now) + " until the next start, " +
                    CheckedWord(atStart) + " after it");
  }
}

}  // namespace

std::vector<std::string> ReadOnceNotes(const RepositoryName& repository,
                                       const std::vector<KeyChange>& changes) {
  std::vector<std::string> notes;
  const ZRKRepositoryBindings* bindings =
      ZRKSettingBindings::Of(repository.kind == RepositoryKind::Preferences, repository.name);
  if (!bindings) return notes;
  for (const KeyChange& change : changes) {
    if (const std::vector<ZRKBoundHeader>* bound = bindings->BoundTo(change.key))
      NoteHeaders(*bound, change, notes);
    NoteHeaders(bindings->PerWorkbench(), change, notes);
  }
  return notes;
}

}  // namespace zrkframe::host
