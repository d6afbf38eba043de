// The workbench: what the frame builds when the user makes ZRKExampleWorkbench current, and the
// entry it adds to the contextual menu of annotation sets.
//
// The frame runs BuildHeaders when the workbench becomes current and destroys every header it
// listed when another workbench does; nothing here keeps or deletes a header. Once another
// workbench is current, nothing of the module is alive and the module can be unloaded.
#include "ZRKContextMenuContribution.h"
#include "ZRKDfuHeaderCheckPreference.h"
#include "ZRKExampleNames.h"
#include "ZRKIGWMSet.h"
#include "ZRKTPSBrowserCheckHeader.h"
#include "ZRKTPSHeader.h"
#include "ZRKTPSKeepDisplayCheckHeader.h"
#include "ZRKWorkbench.h"

namespace {

// Visible and repeatable (see ZRKTPSHdrDefines).
constexpr unsigned int kHeaderFlags = 0;
// Contributions of lower order come first; the module's entry has no neighbour to make way for.
constexpr int kMarkSetOrder = 100;

// A header class of the workbench's own, derived from an exported one: its texts and icon come
// from the module's own catalogue, "ZRKExampleWorkbench" (resources/msg/ZRKExampleWorkbench.msg).
class ZRKExampleHeader : public ZRKTPSHeader {
 public:
  ZRKExampleHeader(const char* id, const char* command)
      : ZRKTPSHeader(id, example::kModule, command, nullptr, kHeaderFlags) {}
  ZRKString GetResourceFile(int) override { return example::kModule; }
};

void BuildHeaders() {
  new ZRKExampleHeader(example::kGreetHeader, example::kGreetCommand);
  new ZRKExampleHeader(example::kMarkSetHeader, example::kMarkSetCommand);
  // Exported header classes: their texts come from the catalogue "ZRKTPSHeader", to which the
  // module's own msg/ZRKTPSHeader.msg adds these IDs without replacing any shipped text.
  new ZRKTPSBrowserCheckHeader(example::kShowHeader, example::kShowKey, 0, kHeaderFlags);
  new ZRKTPSKeepDisplayCheckHeader(example::kKeepHeader, example::kKeepKey, 1, kHeaderFlags);
  new ZRKDfuHeaderCheckPreference(example::kPreferenceHeader, example::kBrowserRepository,
                                  example::kPreferenceKey, 0, 0, kHeaderFlags);
}

// What the frame makes known when the module loads; it withdraws both when the module unloads.
const ZRKWorkbenchEntry workbench(example::kWorkbench, "Example workbench", "ExampleWorkbench", &BuildHeaders,
                                  nullptr);
const ZRKContextMenuContribution markSet(example::kMarkSetContribution, IID_ZRKIGWMSet,
                                         example::kMarkSetHeader, kMarkSetOrder);

}  // namespace
