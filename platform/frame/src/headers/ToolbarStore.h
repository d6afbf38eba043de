// What the frame keeps of the toolbar it built last: the dialog that holds the buttons, a
// starter per header, and the representations the headers made.
#pragma once

#include <vector>

class ZRKCmdRep;
class ZRKCmdStarter;
class ZRKDialog;
class ZRKString;

namespace zrkframe {

class ToolbarStore {
 public:
  ToolbarStore() = default;
  ToolbarStore(const ToolbarStore&) = delete;
  ToolbarStore& operator=(const ToolbarStore&) = delete;
  ~ToolbarStore();

  // Releases what the previous toolbar held and makes the dialog of the next; null when the
  // allocation fails.
  ZRKDialog* Restart(const ZRKString& dialogName);
  // Kept until the next Restart or Clear; null when the allocation fails.
  ZRKCmdStarter* NewStarter(const ZRKString& headerId);
  // Takes over the caller's reference.
  void Keep(ZRKCmdRep* representation);
  const std::vector<ZRKCmdRep*>& Representations() const { return representations_; }
  // The dialog of the toolbar built last; null before the first Restart and after a Clear.
  ZRKDialog* Dialog() const { return dialog_; }
  void Clear();

 private:
  ZRKDialog* dialog_ = nullptr;
  std::vector<ZRKCmdStarter*> starters_;
  std::vector<ZRKCmdRep*> representations_;
};

}  // namespace zrkframe
