#include "headers/ToolbarStore.h"

#include "ZRKCmdRep.h"
#include "ZRKCmdStarter.h"
#include "ZRKDialog.h"

namespace zrkframe {

namespace {

// A toolbar button's starter is kept by the frame, like a menu item's by its container.
constexpr int kStarterPersistence = 2;

template <class T>
void ReleaseAll(std::vector<T*>& objects) {
  std::vector<T*> doomed;
  doomed.swap(objects);
  for (T* object : doomed) object->Release();
}

}  // namespace

ToolbarStore::~ToolbarStore() { Clear(); }

ZRKDialog* ToolbarStore::Restart(const ZRKString& dialogName) {
  Clear();
  dialog_ = new ZRKDialog(dialogName);
  return dialog_;
}

ZRKCmdStarter* ToolbarStore::NewStarter(const ZRKString& headerId) {
  ZRKCmdStarter* starter = new ZRKCmdStarter(headerId, kStarterPersistence);
  if (starter) starters_.push_back(starter);
  return starter;
}

void ToolbarStore::Keep(ZRKCmdRep* representation) { representations_.push_back(representation); }

void ToolbarStore::Clear() {
  ReleaseAll(representations_);
  ReleaseAll(starters_);
  if (dialog_) {
    ZRKDialog* doomed = dialog_;
    dialog_ = nullptr;
    doomed->Release();
  }
}

}  // namespace zrkframe
