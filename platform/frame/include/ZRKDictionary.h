// The process-wide dictionary: how the frame finds what modules contribute.
//
// It resolves a command class name to its factory, a (class or one of its declared ancestors,
// interface id) pair to a tie factory, an interface id to its meta-class, and a name to a
// creation function. Entries are kept in the order they were made and are readable, so that a
// test can check what a module's load sequence entered. Each entry records the module whose
// code made it (or, for code outside any module, the module being loaded); the module loader withdraws a
// module's entries when it unloads the module.
#pragma once

#include "IUnknown.h"
#include "ZRKFrameExport.h"
#include "ZRKGuid.h"

#include <string>
#include <vector>

class ZRKBaseUnknown;
class ZRKCommand;
class ZRKMetaClass;

// Makes a new command of a command class; null when it cannot.
using ZRKCommandFactory = ZRKCommand* (*)();
// Makes a new tie carrying an interface for implementation; null when it cannot.
using ZRKTieFactory = IUnknown* (*)(ZRKBaseUnknown* implementation, ZRKBaseUnknown* second);
// Makes a new object of a class bound to a name; null when it cannot.
using ZRKCreationFunction = ZRKBaseUnknown* (*)();

// Which registration form made a dictionary entry.
enum class ZRKDictionaryEntryKind {
  Command,        // ZRKFillDictionary(command class name, factory)
  Tie,            // ZRKFillDictionary(class meta-class, interface meta-class, tie factory, ...)
  InterfaceMeta,  // ZRKFillDictionary(interface id, CLSID_ZRKMetaClass, meta-class, ...)
  Declaration,    // AddDictionary(...)
  Creation,       // RegisterFunctionCreation(name, function)
};

// One entry of the dictionary, as Entries() shows it; the fields an entry's kind does not use stay
// empty.
struct ZRKDictionaryEntry {
  // Which registration form made the entry.
  ZRKDictionaryEntryKind kind;
  std::string name;  // command class, class, interface or creation name
  GUID key{};        // interface id, where there is one
  GUID kindId{};     // CLSID_ZRKMetaClass for interface entries
  // The implementation class of a tie entry.
  ZRKMetaClass* classMeta = nullptr;
  // The interface of a tie or interface entry.
  ZRKMetaClass* interfaceMeta = nullptr;
  // The factory of a command entry.
  ZRKCommandFactory commandFactory = nullptr;
  // The factory of a tie entry.
  ZRKTieFactory tieFactory = nullptr;
  // The function of a creation entry.
  ZRKCreationFunction creation = nullptr;
  std::string role;            // AddDictionary's fourth argument ("MetaObject")
  std::string extension;       // a name given in the place the module passes null
  void* object = nullptr;      // AddDictionary's sixth argument
  int options[3] = {0, 0, 0};  // the integers given, in order
  std::string module;          // the module being loaded when the entry was made; empty otherwise
};

// A registration object: constructing one enters its entry; it has no state of its own.
class ZRK_FRAME_API ZRKFillDictionary {
 public:
  // Enters commandClassName's factory. A second entry for the same name is refused and logged,
  // naming both modules; the first stays in force.
  ZRKFillDictionary(const char* commandClassName, ZRKCommandFactory factory);
  // Enters a tie of interfaceMeta for classMeta and its declared descendants. Refused, logged,
  // when interfaceMeta is not an interface meta-class carrying the interface's id.
  ZRKFillDictionary(ZRKMetaClass* classMeta, ZRKMetaClass* interfaceMeta, ZRKTieFactory factory,
                    const char* extension, int option);
  // Declares interfaceId's meta-class (kind CLSID_ZRKMetaClass). Refused, logged, when meta carries
  // another id.
  ZRKFillDictionary(const IID& interfaceId, const CLSID& kind, ZRKMetaClass* meta, const char* extension);
};

// Declares an object under (key, kind). The interface declarations of modules pass
// (iid, CLSID_ZRKMetaClass, name, "MetaObject", null, meta-class, null, null, 1, 0, 2, null).
ZRK_FRAME_API HRESULT AddDictionary(const GUID& key, const CLSID& kind, const char* name, const char* role,
                                    const char* extension, void* object, void* factory, void* data,
                                    int option1, int option2, int option3, void* reserved);

// Binds name to a creation function. Answers 1 when entered, 0 when refused.
ZRK_FRAME_API unsigned char RegisterFunctionCreation(const char* name, ZRKCreationFunction function);

// Creates an object by a name bound with RegisterFunctionCreation; null when unknown or when the
// creation fails. The object carries one reference for the caller.
ZRK_FRAME_API ZRKBaseUnknown* ZRKCreateObjectFromName(const char* name);

// Reading the dictionary. Nothing found gives null; the answers stay valid until the module that
// made the entry is unloaded.
class ZRK_FRAME_API ZRKDictionary {
 public:
  // Every entry, oldest first.
  static const std::vector<ZRKDictionaryEntry>& Entries();
  // The factory entered for commandClassName, or null.
  static ZRKCommandFactory FindCommandFactory(const char* commandClassName);
  // The module that entered commandClassName's factory; empty when none did or for the program.
  static std::string ModuleOfCommand(const char* commandClassName);
  // Follows the declared ancestors of classMeta.
  static ZRKTieFactory FindTieFactory(const ZRKMetaClass* classMeta, const IID& interfaceId);
  // The meta-class declared for interfaceId, or null.
  static ZRKMetaClass* FindInterfaceMeta(const IID& interfaceId);
  // The function bound to name, or null.
  static ZRKCreationFunction FindCreationFunction(const char* name);

  // Entries made from now on belong to module (empty: to nobody). The module loader sets this
  // around a module's loading.
  static void SetLoadingModule(const char* module);
  // Withdraws every entry that module made.
  static void WithdrawModule(const char* module);
  // Withdraws the entries of every module whose library is no longer in the process, such as
  // one that a module's loading brought in and its unloading took away.
  static void WithdrawUnmappedModules();
};
