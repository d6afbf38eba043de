#include "BrowserHeaderServicesTie.h"

#include "ZRKITPSBrowserHeaderServices.h"
#include "ZRKMetaClass.h"
#include "ZRKTPSBrowserHeaderServices.h"
#include "ZRKTie.h"

#include <cstdint>
#include <new>

namespace zrktolvane {

namespace {

ZRKMetaClass* interfaceMeta = nullptr;
// What Tie_Construct hands back for the next tie of this interface.
void* tieCache = nullptr;

IUnknown* CreateNoTie() { return nullptr; }

class BrowserHeaderServicesTie final : public ZRKITPSBrowserHeaderServices {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    return Tie_Query(this, implementation_, link_, BrowserHeaderServicesInterfaceMeta(), 0, iid, out);
  }

  ULONG AddRef() override { return Tie_AddRef(implementation_, TypeOfInterface(), &count_); }

  ULONG Release() override {
    int destroy = 0;
    const ULONG result = Tie_Release(&destroy, &implementation_, link_, TypeOfInterface(), &count_);
    if (destroy) delete this;
    return result;
  }

  HRESULT CreateBasicHeaders() override { return Services()->CreateBasicHeaders(); }

  HRESULT CreateClippingPlaneHeader(ZRKCheckHeader** out) override {
    return Services()->CreateClippingPlaneHeader(out);
  }

  HRESULT FillContextualMenu(ZRKCmdContainer* menu, ZRKBaseUnknown_var object) override {
    return Services()->FillContextualMenu(menu, object);
  }

  virtual ~BrowserHeaderServicesTie() { Tie_Destruct(this, &implementation_, TypeOfInterface(), count_); }

  virtual ZRKMetaClass* GetMetaObject() const { return BrowserHeaderServicesInterfaceMeta(); }

  // Binds the tie to its implementation; the answer is the tie cache to keep.
  void* Construct(ZRKMetaClass* meta, ZRKMetaClass* classMeta, ZRKBaseUnknown* implementation,
                  ZRKBaseUnknown* second) {
    return Tie_Construct(this, meta, &implementation_, 0, implementation, classMeta->GetClassId(),
                         classMeta->GetTypeOfClass(), tieCache, &CreateNoTie, second, &link_);
  }

 private:
  // The dictionary binds this tie to ZRKTPSBrowserHeaderServices objects only.
  ZRKTPSBrowserHeaderServices* Services() const {
    return static_cast<ZRKTPSBrowserHeaderServices*>(implementation_);
  }

  static int TypeOfInterface() { return BrowserHeaderServicesInterfaceMeta()->GetTypeOfClass(); }

  ZRKBaseUnknown* implementation_ = nullptr;
  std::int32_t count_ = 1;
  ZRKBaseUnknown* link_ = nullptr;
};

}  // namespace

// Kept by the frame, so that loading the module again finds the one it made before instead of
// leaving one more behind on every load.
ZRKMetaClass* BrowserHeaderServicesInterfaceMeta() {
  if (!interfaceMeta) {
    interfaceMeta = ZRKRetrieveTieMeta(IID_ZRKITPSBrowserHeaderServices, "ZRKITPSBrowserHeaderServices",
                                       ZRKTPSBrowserHeaderServices::MetaObject());
  }
  return interfaceMeta;
}

}  // namespace zrktolvane

IUnknown* CreateTIEZRKITPSBrowserHeaderServicesZRKTPSBrowserHeaderServices(ZRKBaseUnknown* implementation,
                                                                           ZRKBaseUnknown* second) {
  // Every operation of a tie needs the interface's meta-class: without one, no tie.
  ZRKMetaClass* meta = zrktolvane::BrowserHeaderServicesInterfaceMeta();
  ZRKMetaClass* classMeta = ZRKTPSBrowserHeaderServices::MetaObject();
  if (!meta || !classMeta) return nullptr;
  // From the ordinary heap: the tie is not an object of the frame's allocator.
  auto* tie = new (std::nothrow) zrktolvane::BrowserHeaderServicesTie;
  if (!tie) return nullptr;
  zrktolvane::tieCache = tie->Construct(meta, classMeta, implementation, second);
  return tie;
}
