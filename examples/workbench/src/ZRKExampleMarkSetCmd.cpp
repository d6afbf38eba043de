// The command of the workbench's contextual-menu entry on annotation sets: it counts one more
// mark on the clicked set in the workbench's repository, under "Marks.<set name>", and saves it.
#include "ZRKCommand.h"
#include "ZRKContextMenuContribution.h"
#include "ZRKDictionary.h"
#include "ZRKExampleNames.h"
#include "ZRKIGWMSet.h"
#include "ZRKSettingRepository.h"

#include <cctype>
#include <string>

namespace {

// A set's name is the user's: in a key it keeps only letters and digits.
std::string MarksKey(const std::string& setName) {
  std::string key = example::kMarksKeyPrefix;
  for (const char c : setName) key += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return key;
}

class ZRKExampleMarkSetCmd : public ZRKCommand {
 public:
  ZRKExampleMarkSetCmd() : ZRKCommand(example::kMarkSetCommand, ZRKCommandOneShot) {
    MarkClickedSet();
    RequestDelayedDestruction();
  }

 protected:
  ~ZRKExampleMarkSetCmd() override = default;

 private:
  // Started from the toolbar rather than a menu, there is no clicked set and nothing to mark.
  static void MarkClickedSet() {
    ZRKBaseUnknown* clicked = ZRKContextMenuExtension::MenuObject();
    if (!clicked) return;
    const ZRKIGWMSet_var set(clicked);
    ZRKSettingRepository* settings =
        ZRKSettingRepository::GetRepository(example::kRepository, 0, ZRKSettingReadWrite, nullptr);
    if (!set || !settings) return;
    const std::string key = MarksKey(set->GetSetName().str());
    int marks = 0;
    settings->ReadSetting(key.c_str(), &marks, 1);
    ++marks;
    settings->WriteSetting(key.c_str(), &marks, 1, 0);
    settings->SaveRepository(nullptr);
  }
};

ZRKCommand* CreateMarkSetCommand() { return new ZRKExampleMarkSetCmd; }

const ZRKFillDictionary markSetEntry(example::kMarkSetCommand, &CreateMarkSetCommand);

}  // namespace
