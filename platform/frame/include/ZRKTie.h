// Ties: how a class answers an interface it does not derive from.
//
// A tie is a small object that carries one interface for an implementation object. The
// dictionary binds a (class, interface id) pair to a tie factory; QueryInterface on an object of
// that class (or of a class declaring it as an ancestor) finds the factory and hands out a new
// tie. The rules every tie keeps:
//
// - A new tie starts with a count of 1: the reference that goes to the caller of QueryInterface.
// - It holds one reference on its implementation for its whole life, taken when it is
//   constructed and released when it is destroyed; AddRef and Release on the tie change only the
//   tie's own count. The implementation therefore lives at least as long as any of its ties.
// - QueryInterface on a tie for its own interface or IUnknown gives the tie itself, with one more
//   reference on it; any other id goes to the implementation's QueryInterface.
// - Its last Release destroys it, which releases the implementation's reference.
//
// A module declares an interface and a tie in two lines, with the class templates at the end of
// this header; the Tie_ functions below are what a tie written by hand delegates to.
//
//     // The interface, in a header its clients include: an IUnknown with an id and a name.
//     class ZRKIGreeter : public IUnknown {
//      public:
//       static constexpr IID ClassId() { return {0x3C0F7A52, 0x1D4B, 0x4E61, {...}}; }
//       static constexpr const char* ClassName() { return "ZRKIGreeter"; }
//       virtual int Greet() = 0;
//      protected:
//       ~ZRKIGreeter() = default;
//     };
//
//     // The tie, in the module: one forwarding line per operation.
//     class GreeterTie final : public ZRKTie<GreeterTie, ZRKIGreeter, Greeter> {
//      public:
//       int Greet() override { return Object().Greet(); }
//     };
//
//     // The registrations, static objects of the module's sources.
//     const ZRKInterfaceEntry<ZRKIGreeter> greeterInterface("MyFramework");
//     const ZRKTieEntry<GreeterTie> greeterTie;
//
// The implementation class (Greeter) derives from ZRKBaseUnknown and offers a static
// MetaObject() and an override of GetMetaObject() that answers it.
#pragma once

#include "IUnknown.h"
#include "ZRKBaseUnknown.h"
#include "ZRKDictionary.h"
#include "ZRKFrameExport.h"
#include "ZRKGuid.h"
#include "ZRKMetaClass.h"

#include <new>

class ZRKBaseUnknown;

// A tie's own creation function, kept in the tie cache protocol; the frame never calls it.
using ZRKTieCreationFunction = IUnknown* (*)();

// Binds a new tie to its implementation.
// @param tie the tie being constructed (not read).
// @param interfaceMeta the meta-class of the interface the tie carries (not read).
// @param implementationField the tie's implementation member: set to implementation, on which
//        one reference is taken.
// @param option reserved, 0.
// @param implementation the object the tie carries the interface for; may be null.
// @param classId the implementation class's id (not read).
// @param typeOfClass the type of class of the tie's interface meta-class (not read).
// @param tieCache what the previous Tie_Construct of this interface answered, or null.
// @param creation the tie's own creation function (not called).
// @param second the second object the tie factory was given (for the frame's ties, the
//        implementation again): stored in *link, without a reference.
// @param link the tie's link member.
// @return tieCache, to keep for the next tie of the same interface.
ZRK_FRAME_API void* Tie_Construct(IUnknown* tie, ZRKMetaClass* interfaceMeta,
                                  ZRKBaseUnknown** implementationField, int option,
                                  ZRKBaseUnknown* implementation, const CLSID& classId, int typeOfClass,
                                  void* tieCache, ZRKTieCreationFunction creation, ZRKBaseUnknown* second,
                                  ZRKBaseUnknown** link);

// A tie's QueryInterface.
// @param tie the tie asked.
// @param implementation the tie's implementation member.
// @param link the tie's link member (not read).
// @param interfaceMeta the meta-class of the tie's interface: its class id is the interface id
//        the tie answers with itself.
// @param option reserved, 0.
// @param iid the interface asked for.
// @param out receives the answer, with one reference for the caller; null when unsupported.
// @return S_OK with the tie for IID_IUnknown and its own interface; otherwise what the
//         implementation answers; E_NOINTERFACE without implementation, E_INVALIDARG for a null out.
ZRK_FRAME_API HRESULT Tie_Query(IUnknown* tie, ZRKBaseUnknown* implementation, ZRKBaseUnknown* link,
                                ZRKMetaClass* interfaceMeta, int option, const IID& iid, void** out);

// A tie's AddRef: adds one to *count (the tie's own count, not the implementation's).
// @param implementation the tie's implementation member (not read).
// @param typeOfClass as for Tie_Construct (not read).
// @param count the tie's count.
// @return the new count; 0 for a null count.
ZRK_FRAME_API ULONG Tie_AddRef(ZRKBaseUnknown* implementation, int typeOfClass, int* count);

// A tie's Release: drops one from *count; when the count reaches 0, sets *destroy to 1: the tie
// must then delete itself (its destructor calls Tie_Destruct). A release past 0 is logged as an
// abend and changes nothing.
// @param destroy set to 1 when the tie must delete itself, else 0.
// @param implementationField the tie's implementation member (not changed).
// @param link the tie's link member (not read).
// @param typeOfClass as for Tie_Construct (not read).
// @param count the tie's count.
// @return the new count.
ZRK_FRAME_API ULONG Tie_Release(int* destroy, ZRKBaseUnknown** implementationField, ZRKBaseUnknown* link,
                                int typeOfClass, int* count);

// A tie's destruction: releases the implementation's reference and clears the field.
// @param tie the tie being destroyed (not read).
// @param implementationField the tie's implementation member.
// @param typeOfClass as for Tie_Construct (not read).
// @param count the tie's count at destruction (not read).
ZRK_FRAME_API void Tie_Destruct(IUnknown* tie, ZRKBaseUnknown** implementationField, int typeOfClass,
                                int count);

// The base of a tie written in a module: everything but the interface's own operations, which
// the final class Tie forwards to Object().
//
// @tparam Tie the final class deriving from this one.
// @tparam Interface the interface carried: an IUnknown with static ClassId() and ClassName().
// @tparam Implementation the class tied: a ZRKBaseUnknown with a static MetaObject().
//
// Ties come from the ordinary heap, not the object allocator, and keep no state in statics, so
// that the template leaves nothing behind in a module that is unloaded.
template <class Tie, class Interface, class Implementation>
class ZRKTie : public Interface {
 public:
  // The meta-class of Interface, kept by its id (ZRKRetrieveInterfaceMeta).
  static ZRKMetaClass* InterfaceMeta() {
    return ZRKRetrieveInterfaceMeta(Interface::ClassId(), Interface::ClassName());
  }

  // The meta-class of Implementation, which the dictionary binds the tie to.
  static ZRKMetaClass* ImplementationMeta() { return Implementation::MetaObject(); }

  // The dictionary's tie factory: a new tie with a count of 1 holding one reference on
  // implementation; null when it cannot be allocated or there is no implementation.
  static IUnknown* Create(ZRKBaseUnknown* implementation, ZRKBaseUnknown* second) {
    ZRKMetaClass* meta = InterfaceMeta();
    ZRKMetaClass* classMeta = Implementation::MetaObject();
    if (!meta || !classMeta || !implementation) return nullptr;
    Tie* tie = new (std::nothrow) Tie;
    if (!tie) return nullptr;
    ZRKTie& base = *tie;
    Tie_Construct(tie, meta, &base.implementation_, 0, implementation, classMeta->GetClassId(),
                  ZRKTypeOfClassTie, nullptr, nullptr, second, &base.link_);
    return tie;
  }

  // Answered as the implementation answers it (Tie_Query).
  HRESULT QueryInterface(const IID& iid, void** out) override {
    return Tie_Query(this, implementation_, link_, InterfaceMeta(), 0, iid, out);
  }
  // Counts on the tie: see Tie_AddRef.
  ULONG AddRef() override { return Tie_AddRef(implementation_, ZRKTypeOfClassTie, &count_); }
  // The last release destroys the tie: see Tie_Release.
  ULONG Release() override {
    int destroy = 0;
    const ULONG remaining = Tie_Release(&destroy, &implementation_, link_, ZRKTypeOfClassTie, &count_);
    if (destroy) delete static_cast<Tie*>(this);
    return remaining;
  }

 protected:
  ZRKTie() = default;
  ZRKTie(const ZRKTie&) = delete;
  ZRKTie& operator=(const ZRKTie&) = delete;
  ~ZRKTie() { Tie_Destruct(this, &implementation_, ZRKTypeOfClassTie, count_); }

  // The object the tie carries the interface for.
  Implementation& Object() const { return *static_cast<Implementation*>(implementation_); }

 private:
  ZRKBaseUnknown* implementation_ = nullptr;
  int count_ = 1;
  ZRKBaseUnknown* link_ = nullptr;
};

// Declares Interface when the module loads: its meta-class by id and, in the dictionary, its
// declaration and its interface entry, both withdrawn when the module unloads while the
// meta-class stays for the next load. A static object of a module's source.
template <class Interface>
class ZRKInterfaceEntry {
 public:
  // @param framework the framework name set on a meta-class made now; null for none.
  explicit ZRKInterfaceEntry(const char* framework = nullptr) {
    ZRKMetaClass* meta = ZRKRetrieveInterfaceMeta(Interface::ClassId(), Interface::ClassName(), framework);
    if (meta)
      AddDictionary(Interface::ClassId(), CLSID_ZRKMetaClass, Interface::ClassName(), "MetaObject", nullptr,
                    meta, nullptr, nullptr, 1, 0, 2, nullptr);
    ZRKFillDictionary(Interface::ClassId(), CLSID_ZRKMetaClass, meta, nullptr);
  }
};

// Binds Tie's implementation class and interface to Tie::Create when the module loads. A
// static object of a module's source; a refused binding is logged by the dictionary.
template <class Tie>
class ZRKTieEntry {
 public:
  ZRKTieEntry() {
    ZRKFillDictionary(Tie::ImplementationMeta(), Tie::InterfaceMeta(), &Tie::Create, nullptr, 1);
  }
};
