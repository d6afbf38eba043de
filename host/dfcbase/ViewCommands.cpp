// The commands behind the headers that the rest of the application lists for the contextual
// menu: the light view of the current object's set, and the visualisation state of every set.
#include "DfcBaseCommand.h"

#include "ZRKDfuFacetServices.h"
#include "ZRKDictionary.h"
#include "ZRKIGWMCapture.h"
#include "ZRKIGWMSet.h"
#include "ZRKITPS.h"
#include "ZRKITPSView.h"

namespace zrkdfcbase {

namespace {

// The set that owns a capture, view or annotation; null for anything else.
ZRKIGWMSet_var OwningSet(ZRKBaseUnknown* object) {
  IUnknown* owner = nullptr;
  if (const ZRKIGWMCapture_var capture(object); capture) {
    ZRKBaseUnknown* set = nullptr;
    capture->GetOwningSet(&set);
    owner = set;
  } else if (const ZRKITPSView_var view(object); view) {
    view->GetOwningSet(&owner);
  } else if (const ZRKITPS_var annotation(object); annotation) {
    annotation->GetOwningSet(&owner);
  }
  ZRKIGWMSet_var set(owner);
  if (owner) owner->Release();
  return set;
}

class DisplayLightViewCmd : public DfcBaseCommand {
 public:
  DisplayLightViewCmd() : DfcBaseCommand("ZRKTPSCmdDisplayLightView") {}

 private:
  // The light view lists what the set holds instead of drawing it.
  void Run() override {
    ZRKBaseUnknown* set = CurrentElementAnswering(IID_ZRKIGWMSet);
    if (!set) return Say("no set in the current path");
    const ZRKIGWMSet_var current(set);
    int members = 0;
    for (const char* kind : {"capture", "view", "annotation"}) {
      for (ZRKBaseUnknown* object : DocumentObjects(kind)) {
        const ZRKIGWMSet_var owner = OwningSet(object);
        if (owner && owner->GetSetName() == current->GetSetName()) ++members;
      }
    }
    Say("light view of set " + SetName(set) + ": " + std::to_string(members) +
        " captures, views and annotations");
  }
};

class SetVisuCmd : public DfcBaseCommand {
 public:
  SetVisuCmd() : DfcBaseCommand("ZRKTPSCmdSetVisu") {}

 private:
  void Run() override {
    std::string states;
    for (ZRKBaseUnknown* set : DocumentObjects("set")) {
      const bool enabled = ZRKDfuFacetServices::IsDisplayEnabled(ZRKIGWMSet_var(set)) == S_OK;
      states += (states.empty() ? "" : ", ") + SetName(set) + (enabled ? " shown" : " hidden");
    }
    Say(states.empty() ? "no set" : "sets " + states);
  }
};

const ZRKFillDictionary displayLightViewEntry("ZRKTPSCmdDisplayLightView",
                                              &CreateCommand<DisplayLightViewCmd>);
const ZRKFillDictionary setVisuEntry("ZRKTPSCmdSetVisu", &CreateCommand<SetVisuCmd>);

}  // namespace

}  // namespace zrkdfcbase
