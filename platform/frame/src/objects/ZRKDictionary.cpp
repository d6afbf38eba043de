#include "ZRKDictionary.h"

#include "ZRKBaseUnknown.h"
#include "ZRKMetaClass.h"
#include "ZRKSysLog.h"
#include "objects/LoadedCode.h"
#include "objects/NameGuid.h"

#include <algorithm>
#include <utility>

// Bindings (a command name, a creation name, a tie of a class for an interface) resolve one way
// only: a second binding of the same key is refused and logged, and the first stays in force.
// Declarations only describe and are always entered. The dictionary is filled by load sequences
// and read by the frame, one thread at a time.
namespace {

struct DictionaryState {
  std::vector<ZRKDictionaryEntry> entries;
  std::string loadingModule;
};

// Never destroyed: modules may register from static initialisers until the very end.
DictionaryState& State() {
  static DictionaryState* state = new DictionaryState;
  return *state;
}

bool SameName(const std::string& a, const char* b) { return b && a == b; }

bool SameClass(const ZRKMetaClass* entryMeta, const ZRKMetaClass* meta) {
  return entryMeta == meta || (entryMeta && meta && entryMeta->GetClassId() == meta->GetClassId());
}

const ZRKDictionaryEntry* FindEntry(ZRKDictionaryEntryKind kind, const char* name) {
  for (const ZRKDictionaryEntry& entry : State().entries)
    if (entry.kind == kind && SameName(entry.name, name)) return &entry;
  return nullptr;
}

const ZRKDictionaryEntry* FindTieEntry(const ZRKMetaClass* classMeta, const IID& interfaceId) {
  for (const ZRKDictionaryEntry& entry : State().entries)
    if (entry.kind == ZRKDictionaryEntryKind::Tie && entry.key == interfaceId &&
        SameClass(entry.classMeta, classMeta))
      return &entry;
  return nullptr;
}

// A meta-class whose id is the one derived from its name was made by name (as
// fct_RetrieveMetaObject makes class meta-classes), not with an interface's id: no QueryInterface
// would ever ask for it.
bool MadeWithoutInterfaceId(const ZRKMetaClass* meta) {
  return meta->GetClassId() == zrkframe::GuidFromName(meta->GetClassName());
}

void Refuse(const char* what, const char* name, const char* reason) {
  std::string line = "ZRKDictionary: refused ";
  line += what;
  line += " \"";
  line += name ? name : "";
  line += "\": ";
  line += reason;
  ZRKSysLogError(line.c_str());
}

// An entry belongs to the module whose code it calls, or else whose code made it: a library
// that a module's loading brings in makes its entries during that load, and they are its own,
// not the loading module's. The caller is only a hint (a registration that is the last thing an
// initialiser does may be reached by a jump, from what looks like the dynamic linker); what no
// module's code can be found for belongs to the module being loaded, if any.
const void* CodeOf(const ZRKDictionaryEntry& entry) {
  if (entry.commandFactory) return reinterpret_cast<const void*>(entry.commandFactory);
  if (entry.tieFactory) return reinterpret_cast<const void*>(entry.tieFactory);
  if (entry.creation) return reinterpret_cast<const void*>(entry.creation);
  return nullptr;
}

std::string ModuleOfCode(const void* code) {
  std::string module = zrkframe::ModuleNameOfObject(zrkframe::ObjectHolding(code));
  return module.empty() ? State().loadingModule : module;
}

void Enter(ZRKDictionaryEntry entry, const void* caller) {
  const void* code = CodeOf(entry);
  entry.module = ModuleOfCode(code ? code : caller);
  State().entries.push_back(std::move(entry));
}

std::string Owner(const std::string& module) {
  return module.empty() ? std::string("the program") : "module \"" + module + "\"";
}

// Two modules that bind one name are both named: the author of the second learns whose name it
// took.
void RefuseBound(const char* what, const char* name, const void* code, const ZRKDictionaryEntry& bound) {
  Refuse(what, name,
         (Owner(ModuleOfCode(code)) + " binds the name, which " + Owner(bound.module) + " bound already")
             .c_str());
}

}  // namespace

ZRKFillDictionary::ZRKFillDictionary(const char* commandClassName, ZRKCommandFactory factory) {
  if (!commandClassName || !factory) {
    Refuse("command", commandClassName, "no name or no factory");
    return;
  }
  if (const ZRKDictionaryEntry* bound = FindEntry(ZRKDictionaryEntryKind::Command, commandClassName)) {
    RefuseBound("command", commandClassName, reinterpret_cast<const void*>(factory), *bound);
    return;
  }
  ZRKDictionaryEntry entry;
  entry.kind = ZRKDictionaryEntryKind::Command;
  entry.name = commandClassName;
  entry.commandFactory = factory;
  Enter(std::move(entry), __builtin_return_address(0));
}

ZRKFillDictionary::ZRKFillDictionary(ZRKMetaClass* classMeta, ZRKMetaClass* interfaceMeta,
                                     ZRKTieFactory factory, const char* extension, int option) {
  const char* className = classMeta ? classMeta->GetClassName() : nullptr;
  if (!classMeta || !interfaceMeta || !factory) {
    Refuse("tie of class", className, "no class, no interface or no factory");
    return;
  }
  if (MadeWithoutInterfaceId(interfaceMeta)) {
    Refuse(
        "tie of class", className,
        ("the interface meta-class \"" + std::string(interfaceMeta->GetClassName()) +
         "\" carries no interface id, only one derived from its name; make it with ZRKRetrieveInterfaceMeta")
            .c_str());
    return;
  }
  if (FindTieEntry(classMeta, interfaceMeta->GetClassId())) {
    Refuse("tie of class", className, "the class already has a tie for that interface");
    return;
  }
  ZRKDictionaryEntry entry;
  entry.kind = ZRKDictionaryEntryKind::Tie;
  entry.name = className;
  entry.key = interfaceMeta->GetClassId();
  entry.classMeta = classMeta;
  entry.interfaceMeta = interfaceMeta;
  entry.tieFactory = factory;
  if (extension) entry.extension = extension;
  entry.options[0] = option;
  Enter(std::move(entry), __builtin_return_address(0));
}

ZRKFillDictionary::ZRKFillDictionary(const IID& interfaceId, const CLSID& kind, ZRKMetaClass* meta,
                                     const char* extension) {
  if (!meta) {
    Refuse("interface", ZRKGuidToString(interfaceId).c_str(), "no meta-class");
    return;
  }
  if (meta->GetClassId() != interfaceId) {
    Refuse("interface", ZRKGuidToString(interfaceId).c_str(),
           ("its meta-class \"" + std::string(meta->GetClassName()) + "\" carries the id " +
            ZRKGuidToString(meta->GetClassId()) + "; make it with ZRKRetrieveInterfaceMeta")
               .c_str());
    return;
  }
  ZRKDictionaryEntry entry;
  entry.kind = ZRKDictionaryEntryKind::InterfaceMeta;
  entry.name = meta->GetClassName();
  entry.key = interfaceId;
  entry.kindId = kind;
  entry.interfaceMeta = meta;
  if (extension) entry.extension = extension;
  Enter(std::move(entry), __builtin_return_address(0));
}

HRESULT AddDictionary(const GUID& key, const CLSID& kind, const char* name, const char* role,
                      const char* extension, void* object, void* /*factory*/, void* /*data*/, int option1,
                      int option2, int option3, void* /*reserved*/) {
  if (!name) {
    Refuse("declaration", ZRKGuidToString(key).c_str(), "no name");
    return E_INVALIDARG;
  }
  ZRKDictionaryEntry entry;
  entry.kind = ZRKDictionaryEntryKind::Declaration;
  entry.name = name;
  entry.key = key;
  entry.kindId = kind;
  if (kind == CLSID_ZRKMetaClass) entry.interfaceMeta = static_cast<ZRKMetaClass*>(object);
  if (role) entry.role = role;
  if (extension) entry.extension = extension;
  entry.object = object;
  entry.options[0] = option1;
  entry.options[1] = option2;
  entry.options[2] = option3;
  Enter(std::move(entry), __builtin_return_address(0));
  return S_OK;
}

unsigned char RegisterFunctionCreation(const char* name, ZRKCreationFunction function) {
  if (!name || !function) {
    Refuse("creation", name, "no name or no function");
    return 0;
  }
  if (const ZRKDictionaryEntry* bound = FindEntry(ZRKDictionaryEntryKind::Creation, name)) {
    RefuseBound("creation", name, reinterpret_cast<const void*>(function), *bound);
    return 0;
  }
  ZRKDictionaryEntry entry;
  entry.kind = ZRKDictionaryEntryKind::Creation;
  entry.name = name;
  entry.creation = function;
  Enter(std::move(entry), __builtin_return_address(0));
  return 1;
}

ZRKBaseUnknown* ZRKCreateObjectFromName(const char* name) {
  ZRKCreationFunction creation = ZRKDictionary::FindCreationFunction(name);
  return creation ? creation() : nullptr;
}

const std::vector<ZRKDictionaryEntry>& ZRKDictionary::Entries() { return State().entries; }

ZRKCommandFactory ZRKDictionary::FindCommandFactory(const char* commandClassName) {
  const ZRKDictionaryEntry* entry = FindEntry(ZRKDictionaryEntryKind::Command, commandClassName);
  return entry ? entry->commandFactory : nullptr;
}

std::string ZRKDictionary::ModuleOfCommand(const char* commandClassName) {
  const ZRKDictionaryEntry* entry = FindEntry(ZRKDictionaryEntryKind::Command, commandClassName);
  return entry ? entry->module : std::string();
}

ZRKTieFactory ZRKDictionary::FindTieFactory(const ZRKMetaClass* classMeta, const IID& interfaceId) {
  for (const ZRKMetaClass* meta = classMeta; meta; meta = meta->GetParent())
    if (const ZRKDictionaryEntry* entry = FindTieEntry(meta, interfaceId)) return entry->tieFactory;
  return nullptr;
}

ZRKMetaClass* ZRKDictionary::FindInterfaceMeta(const IID& interfaceId) {
  for (const ZRKDictionaryEntry& entry : State().entries)
    if (entry.key == interfaceId && entry.interfaceMeta) return entry.interfaceMeta;
  return nullptr;
}

ZRKCreationFunction ZRKDictionary::FindCreationFunction(const char* name) {
  const ZRKDictionaryEntry* entry = FindEntry(ZRKDictionaryEntryKind::Creation, name);
  return entry ? entry->creation : nullptr;
}

void ZRKDictionary::SetLoadingModule(const char* module) { State().loadingModule = module ? module : ""; }

void ZRKDictionary::WithdrawUnmappedModules() {
  std::vector<std::string> mapped;
  for (const link_map* object : zrkframe::MappedObjects())
    mapped.push_back(zrkframe::ModuleNameOfObject(object));
  std::vector<ZRKDictionaryEntry>& entries = State().entries;
  entries.erase(std::remove_if(entries.begin(), entries.end(),
                               [&mapped](const ZRKDictionaryEntry& entry) {
                                 return !entry.module.empty() &&
                                        std::find(mapped.begin(), mapped.end(), entry.module) == mapped.end();
                               }),
                entries.end());
}

void ZRKDictionary::WithdrawModule(const char* module) {
  if (!module || !*module) return;
  std::vector<ZRKDictionaryEntry>& entries = State().entries;
  entries.erase(std::remove_if(entries.begin(), entries.end(),
                               [module](const ZRKDictionaryEntry& entry) { return entry.module == module; }),
                entries.end());
}
