// A module as small as a module can be: a class, an interface with its meta-class declared, and
// the tie that carries the interface for the class, all made known by static registrations.
#include "TestGreeter.h"
#include "ZRKBaseUnknown.h"
#include "ZRKCommandHeader.h"
#include "ZRKDictionary.h"
#include "ZRKMetaClass.h"
#include "ZRKTie.h"

#include <new>

#define ZRK_TEST_MODULE_API extern "C" __attribute__((visibility("default")))

namespace {

int widgetsConstructed = 0;
int widgetsDestroyed = 0;

class ZRKTestWidget : public ZRKBaseUnknown {
 public:
  ZRKTestWidget() { ++widgetsConstructed; }

  static ZRKMetaClass* MetaObject() {
    return fct_RetrieveMetaObject("ZRKTestWidget", ZRKTypeOfClassImplementation, ZRKBaseUnknown::MetaObject(),
                                  "", "ZRKFrameTests");
  }
  ZRKMetaClass* GetMetaObject() const override { return MetaObject(); }

  int Greet() { return ++greetings_; }

 private:
  ~ZRKTestWidget() override { ++widgetsDestroyed; }

  int greetings_ = 0;
};

// Built and declared once, on first need, as a module declares the interface of its tie: no
// parent, the class it ties as the implementation, the type of a tie.
ZRKMetaClass* greeterMeta = nullptr;

ZRKMetaClass* GreeterMeta() {
  if (greeterMeta) return greeterMeta;
  greeterMeta = new ZRKMetaClass(&IID_ZRKITestGreeter, "ZRKITestGreeter", nullptr,
                                 ZRKTestWidget::MetaObject(), ZRKTypeOfClassTie);
  if (greeterMeta)
    AddDictionary(IID_ZRKITestGreeter, CLSID_ZRKMetaClass, "ZRKITestGreeter", "MetaObject", nullptr,
                  greeterMeta, nullptr, nullptr, 1, 0, 2, nullptr);
  return greeterMeta;
}

void* tieCache = nullptr;

IUnknown* NoTieCreation() { return nullptr; }

// Every operation goes to the tie machinery, with the arguments a module's tie passes.
class TieZRKITestGreeterZRKTestWidget final : public ZRKITestGreeter {
 public:
  void Construct(ZRKBaseUnknown* implementation, ZRKBaseUnknown* second) {
    ZRKMetaClass* widgetMeta = ZRKTestWidget::MetaObject();
    tieCache =
        Tie_Construct(this, GreeterMeta(), &implementation_, 0, implementation, widgetMeta->GetClassId(),
                      widgetMeta->GetTypeOfClass(), tieCache, NoTieCreation, second, &link_);
  }

  HRESULT QueryInterface(const IID& iid, void** out) override {
    return Tie_Query(this, implementation_, link_, GreeterMeta(), 0, iid, out);
  }
  ULONG AddRef() override { return Tie_AddRef(implementation_, GreeterMeta()->GetTypeOfClass(), &count_); }
  ULONG Release() override {
    int destroy = 0;
    ULONG remaining =
        Tie_Release(&destroy, &implementation_, link_, GreeterMeta()->GetTypeOfClass(), &count_);
    if (destroy) delete this;
    return remaining;
  }

  int Greet() override { return static_cast<ZRKTestWidget*>(implementation_)->Greet(); }

 private:
  ~TieZRKITestGreeterZRKTestWidget() {
    Tie_Destruct(this, &implementation_, GreeterMeta()->GetTypeOfClass(), count_);
  }

  ZRKBaseUnknown* implementation_ = nullptr;
  int count_ = 1;
  ZRKBaseUnknown* link_ = nullptr;
};

// A header whose code is the module's: its table of virtual functions lives here.
class ZRKTestModuleHeader : public ZRKCommandHeader {
 public:
  explicit ZRKTestModuleHeader(const char* id)
      : ZRKCommandHeader(id, "ZRKObjectsTestModule", "", nullptr, 1) {}
  ZRKCommandHeader* Clone() override { return nullptr; }
};

ZRKBaseUnknown* CreateWidget() { return new ZRKTestWidget; }

// From the ordinary heap, not the object allocator.
IUnknown* CreateTieZRKITestGreeterZRKTestWidget(ZRKBaseUnknown* implementation, ZRKBaseUnknown* second) {
  if (!GreeterMeta()) return nullptr;
  auto* tie = new (std::nothrow) TieZRKITestGreeterZRKTestWidget;
  if (tie) tie->Construct(implementation, second);
  return tie;
}

// Destroyed first at unload, as the last static object made at load.
struct UnloadWitness {
  int* witness = nullptr;
  ~UnloadWitness() {
    if (witness) ++*witness;
  }
};

unsigned char widgetCreation = RegisterFunctionCreation("ZRKTestWidget", CreateWidget);
ZRKFillDictionary widgetTieEntry(ZRKTestWidget::MetaObject(), GreeterMeta(),
                                 CreateTieZRKITestGreeterZRKTestWidget, nullptr, 1);
ZRKFillDictionary greeterEntry(IID_ZRKITestGreeter, CLSID_ZRKMetaClass, GreeterMeta(), nullptr);
UnloadWitness unloadWitness;

}  // namespace

ZRK_TEST_MODULE_API int ZRKTestWidgetsConstructed() { return widgetsConstructed; }
ZRK_TEST_MODULE_API int ZRKTestWidgetsDestroyed() { return widgetsDestroyed; }
ZRK_TEST_MODULE_API void ZRKTestConstructHeader(const char* id) { new ZRKTestModuleHeader(id); }
ZRK_TEST_MODULE_API ZRKBaseUnknown* ZRKTestCreateWidget() { return CreateWidget(); }
ZRK_TEST_MODULE_API void ZRKTestWatchUnload(int* witness) { unloadWitness.witness = witness; }
