// The commands of ZRKDfcBase: one-shot commands that the frame creates when a basic header of the
// annotation browser is clicked. Each acts on the current object of the current editor, or on
// the whole document the host attached, prints what it did on one line, and asks for its delayed
// destruction.
#pragma once

#include "ZRKCommand.h"
#include "ZRKGuid.h"

#include <string>
#include <vector>

class ZRKBaseUnknown;
class ZRKSampleAnnotatedPart;

namespace zrkdfcbase {

class DfcBaseCommand : public ZRKCommand {
 public:
  explicit DfcBaseCommand(const char* name);

  // Requests the delayed destruction first, so that the command goes whatever Run does.
  void Execute();

 protected:
  ~DfcBaseCommand() override;

  virtual void Run() = 0;

  // Prints "  NAME: what".
  void Say(const std::string& what) const;
};

// The element of the current editor's path nearest the leaf that answers iid; null when there is
// no editor or no such element. Borrowed: the path holds it.
ZRKBaseUnknown* CurrentElementAnswering(const IID& iid);
// The document's objects of one kind ("set", "capture", ...); empty without a document.
std::vector<ZRKBaseUnknown*> DocumentObjects(const char* kind);
// Null until the host attaches its document.
const ZRKSampleAnnotatedPart* Document();

// The dictionary's factory for a command class: null when the allocation fails.
template <class Command>
ZRKCommand* CreateCommand() {
  Command* command = new Command();
  if (command) command->Execute();
  return command;
}

std::string SetName(ZRKBaseUnknown* set);
std::string CaptureName(ZRKBaseUnknown* capture);

}  // namespace zrkdfcbase
