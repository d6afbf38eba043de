// Commands on the display of annotation sets: enable or disable the current object's set, hide
// or show every set, and show the current object.
#include "DfcBaseCommand.h"

#include "ZRKDictionary.h"
#include "ZRKIGWMCaptureDisplay.h"
#include "ZRKIGWMSet.h"
#include "ZRKSampleAnnotatedPart.h"

namespace zrkdfcbase {

namespace {

enum class Scope { CurrentSet, EverySet };

// Switches the display of the current object's set, or of every set of the document.
class SetDisplayCmd : public DfcBaseCommand {
 public:
  SetDisplayCmd(const char* name, Scope scope, bool enabled)
      : DfcBaseCommand(name), scope_(scope), enabled_(enabled) {}

 protected:
  // The names of the sets switched, "'A', 'B'"; empty when there was none.
  std::string SwitchSets() const {
    std::vector<ZRKBaseUnknown*> sets;
    if (scope_ == Scope::EverySet) {
      sets = DocumentObjects("set");
    } else if (ZRKBaseUnknown* set = CurrentElementAnswering(IID_ZRKIGWMSet)) {
      sets.push_back(set);
    }
    std::string names;
    for (ZRKBaseUnknown* set : sets) {
      ZRKSampleAnnotatedPart::SetDisplayEnabled(set, enabled_);
      names += (names.empty() ? "" : ", ") + SetName(set);
    }
    return names;
  }

  void Run() override {
    const std::string names = SwitchSets();
    Say(names.empty() ? "no set to switch"
                      : std::string(enabled_ ? "display enabled on " : "display disabled on ") + names);
  }

 private:
  Scope scope_;
  bool enabled_;
};

class EnableDisplayCmd : public SetDisplayCmd {
 public:
  EnableDisplayCmd() : SetDisplayCmd("ZRKTPSCmdEnableDisplay", Scope::CurrentSet, true) {}
};

class DisableDisplayCmd : public SetDisplayCmd {
 public:
  DisableDisplayCmd() : SetDisplayCmd("ZRKTPSCmdDisableDisplay", Scope::CurrentSet, false) {}
};

class HideAllCmd : public SetDisplayCmd {
 public:
  HideAllCmd() : SetDisplayCmd("ZRKTPSCmdHideAll", Scope::EverySet, false) {}
};

class ShowAllCmd : public SetDisplayCmd {
 public:
  ShowAllCmd() : SetDisplayCmd("ZRKTPSCmdShowAll", Scope::EverySet, true) {}
};

// Shows the current object: its set's display, and the capture itself when it is one.
class ShowCmd : public SetDisplayCmd {
 public:
  ShowCmd() : SetDisplayCmd("ZRKTPSCmdShow", Scope::CurrentSet, true) {}

 private:
  void Run() override {
    const std::string names = SwitchSets();
    ZRKBaseUnknown* capture = CurrentElementAnswering(IID_ZRKIGWMCaptureDisplay);
    const ZRKInterfaceHandle<ZRKIGWMCaptureDisplay> display(capture);
    if (display) display->DisplayCapture();
    if (names.empty() && !display) return Say("nothing to show");
    Say("showed " + (names.empty() ? std::string() : "set " + names) +
        (names.empty() || !display ? "" : " and ") + (display ? "capture " + CaptureName(capture) : ""));
  }
};

const ZRKFillDictionary enableDisplayEntry("ZRKTPSCmdEnableDisplay", &CreateCommand<EnableDisplayCmd>);
const ZRKFillDictionary disableDisplayEntry("ZRKTPSCmdDisableDisplay", &CreateCommand<DisableDisplayCmd>);
const ZRKFillDictionary hideAllEntry("ZRKTPSCmdHideAll", &CreateCommand<HideAllCmd>);
const ZRKFillDictionary showAllEntry("ZRKTPSCmdShowAll", &CreateCommand<ShowAllCmd>);
const ZRKFillDictionary showEntry("ZRKTPSCmdShow", &CreateCommand<ShowCmd>);

}  // namespace

}  // namespace zrkdfcbase
