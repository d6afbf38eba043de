// The workbench's add-in: an object the frame creates by name and asks, through a tie, for the
// workbench's headers.
#include "ZRKDfuHeaderCheckPreference.h"
#include "ZRKExampleNames.h"
#include "ZRKIExampleAddin.h"
#include "ZRKTPSBrowserCheckHeader.h"
#include "ZRKTPSHeader.h"
#include "ZRKTPSKeepDisplayCheckHeader.h"
#include "ZRKTie.h"

namespace {

// Visible and repeatable (see ZRKTPSHdrDefines).
constexpr unsigned int kHeaderFlags = 0;

// A header class of the workbench's own, derived from an exported one: its code is the module's,
// so the module cannot be unloaded while one is listed.
class ZRKExampleGreetHeader : public ZRKTPSHeader {
 public:
  explicit ZRKExampleGreetHeader(const char* id)
      : ZRKTPSHeader(id, example::kModule, example::kGreetCommand, nullptr, kHeaderFlags) {}
  ZRKString GetResourceFile(int) override { return example::kModule; }
};

class ZRKExampleAddin : public ZRKBaseUnknown {
 public:
  static ZRKMetaClass* MetaObject() {
    return fct_RetrieveMetaObject(example::kAddin, ZRKTypeOfClassImplementation, ZRKBaseUnknown::MetaObject(),
                                  nullptr, example::kModule);
  }
  ZRKMetaClass* GetMetaObject() const override { return MetaObject(); }

  // Headers belong to the frame's header list from their construction on: the workbench keeps no
  // pointer to them and never deletes one.
  HRESULT CreateCommands() {
    new ZRKExampleGreetHeader(example::kGreetHeader);
    new ZRKTPSBrowserCheckHeader(example::kShowHeader, example::kShowKey, 0, kHeaderFlags);
    new ZRKTPSKeepDisplayCheckHeader(example::kKeepHeader, example::kKeepKey, 1, kHeaderFlags);
    new ZRKDfuHeaderCheckPreference(example::kPreferenceHeader, example::kRepository, example::kPreferenceKey, 0,
                                    0, kHeaderFlags);
    return S_OK;
  }

 protected:
  ~ZRKExampleAddin() override = default;
};

// Carries ZRKIExampleAddin for ZRKExampleAddin: one forwarding line per operation.
class ExampleAddinTie final : public ZRKTie<ExampleAddinTie, ZRKIExampleAddin, ZRKExampleAddin> {
 public:
  HRESULT CreateCommands() override { return Object().CreateCommands(); }
};

ZRKBaseUnknown* CreateAddin() { return new ZRKExampleAddin; }

// What the module makes known when it loads; the frame withdraws it when the module unloads.
const ZRKInterfaceEntry<ZRKIExampleAddin> addinInterface(example::kModule);
const ZRKTieEntry<ExampleAddinTie> addinTie;
[[maybe_unused]] const unsigned char addinCreation = RegisterFunctionCreation(example::kAddin, &CreateAddin);

}  // namespace
