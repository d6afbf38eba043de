// Loads the module by name, as the application does; this program is not linked to it.
#include "ZRKBaseUnknown.h"
#include "ZRKDictionary.h"
#include "ZRKIGWMCapture.h"
#include "ZRKIGWMSet.h"
#include "ZRKITPS.h"
#include "ZRKITPSBrowserHeaderServices.h"
#include "ZRKITPSView.h"
#include "ZRKMetaClass.h"
#include "ZRKModuleLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kModule = "ZRKTolvane";

class ModuleLoadTest : public ::testing::Test {
 protected:
  // Runs once for the whole suite, so the tests share one loaded module. A test that unloads it
  // has to load it again before it ends.
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_EQ(ZRKModuleLoader::Load(kModule, &error), S_OK) << error;
  }

  // Returns copies of the entries in dictionary order. The order matters because tests pick
  // entries by index, and the copies do not depend on the dictionary keeping its own entries.
  static std::vector<ZRKDictionaryEntry> ModuleEntries() {
    std::vector<ZRKDictionaryEntry> entries;
    for (const ZRKDictionaryEntry& entry : ZRKDictionary::Entries())
      if (entry.module == kModule) entries.push_back(entry);
    return entries;
  }

  // Gives null for a name the loader does not find, which is also how the tests see that the
  // module is gone.
  static void* Symbol(const char* name) { return ZRKModuleLoader::FindSymbol(kModule, name); }
};

// Has no accessor, as this program is not linked to the module and reaches the meta-classes
// through dictionary entries instead.
struct DeclaredInterface {
  const char* name;
  const IID& iid;
  const char* framework;
};

TEST_F(ModuleLoadTest, LoadingEntersTheRegistrationsInOrder) {
  const std::vector<ZRKDictionaryEntry> entries = ModuleEntries();
  // One command, one creation and one tie entry, then a declaration and an interface entry for
  // each of four interfaces: 3 + 8 = 11. It must stop the test on failure, since the code below
  // indexes up to entries[10].
  ASSERT_EQ(entries.size(), 3u + 2u * 4u);

  EXPECT_EQ(entries[0].kind, ZRKDictionaryEntryKind::Command);
  EXPECT_EQ(entries[0].name, "ZRKDfuCheckPreferenceCmd");
  // The factory in the entry must be the exported function itself, so its address is compared with
  // the symbol found by name.
  EXPECT_EQ(reinterpret_cast<void*>(entries[0].commandFactory), Symbol("fctCreateZRKDfuCheckPreferenceCmd"));

  EXPECT_EQ(entries[1].kind, ZRKDictionaryEntryKind::Creation);
  EXPECT_EQ(entries[1].name, "ZRKTPSBrowserHeaderServices");
  ASSERT_NE(entries[1].creation, nullptr);

  const ZRKDictionaryEntry& services = entries[2];
  EXPECT_EQ(services.kind, ZRKDictionaryEntryKind::Tie);
  EXPECT_EQ(services.name, "ZRKTPSBrowserHeaderServices");
  EXPECT_EQ(services.key, IID_ZRKITPSBrowserHeaderServices);
  EXPECT_EQ(reinterpret_cast<void*>(services.tieFactory),
            Symbol("CreateTIEZRKITPSBrowserHeaderServicesZRKTPSBrowserHeaderServices"));
  EXPECT_EQ(services.extension, "");
  EXPECT_EQ(services.options[0], 1);
  ASSERT_NE(services.classMeta, nullptr);
  EXPECT_STREQ(services.classMeta->GetClassName(), "ZRKTPSBrowserHeaderServices");
  EXPECT_EQ(services.classMeta->GetTypeOfClass(), ZRKTypeOfClassImplementation);
  EXPECT_EQ(services.classMeta->GetParent(), ZRKBaseUnknown::MetaObject());
  EXPECT_STREQ(services.classMeta->GetNullLiteral(), "ZRKnull");
  EXPECT_STREQ(services.classMeta->GetFWname(), "ZRKTPSBrowserUIBase");
  ASSERT_NE(services.interfaceMeta, nullptr);
  EXPECT_EQ(services.interfaceMeta->GetClassId(), IID_ZRKITPSBrowserHeaderServices);
  EXPECT_STREQ(services.interfaceMeta->GetClassName(), "ZRKITPSBrowserHeaderServices");
  // The tie's meta-class differs from the declared interfaces below: it has no parent but names an
  // implementation, while those have ZRKBaseUnknown as parent and no implementation.
  EXPECT_EQ(services.interfaceMeta->GetParent(), nullptr);
  EXPECT_EQ(services.interfaceMeta->GetImplementation(), services.classMeta);
  EXPECT_EQ(services.interfaceMeta->GetTypeOfClass(), ZRKTypeOfClassTie);
  EXPECT_STREQ(services.interfaceMeta->GetFWname(), "") << "the services interface has no framework";

  const DeclaredInterface interfaces[] = {
      {"ZRKITPSView", IID_ZRKITPSView, "ZRKTPSBaseUseItf"},
      {"ZRKITPS", IID_ZRKITPS, "ZRKTPSBaseUseItf"},
      {"ZRKIGWMSet", IID_ZRKIGWMSet, "ZRKTPSInterfacesBase"},
      {"ZRKIGWMCapture", IID_ZRKIGWMCapture, "ZRKTPSInterfacesBase"},
  };
  for (std::size_t i = 0; i < 4; ++i) {
    const DeclaredInterface& declared = interfaces[i];
    SCOPED_TRACE(declared.name);
    // The accessor declares the meta-class, then the entry names it.
    const ZRKDictionaryEntry& declaration = entries[3 + 2 * i];
    // Pairs follow the first three entries: i = 0 reads 3 and 4, and i = 3 reads 9 and 10.
    const ZRKDictionaryEntry& entry = entries[4 + 2 * i];

    EXPECT_EQ(declaration.kind, ZRKDictionaryEntryKind::Declaration);
    EXPECT_EQ(declaration.name, declared.name);
    EXPECT_EQ(declaration.key, declared.iid);
    EXPECT_EQ(declaration.kindId, CLSID_ZRKMetaClass);
    EXPECT_EQ(declaration.role, "MetaObject");
    EXPECT_EQ(declaration.extension, "");
    EXPECT_EQ(declaration.options[0], 1);
    EXPECT_EQ(declaration.options[1], 0);
    EXPECT_EQ(declaration.options[2], 2);
    ASSERT_NE(declaration.object, nullptr);
    // The dictionary keeps the declared object as an untyped pointer. The kind and kindId checked
    // above say that it is a meta-class.
    auto* meta = static_cast<ZRKMetaClass*>(declaration.object);
    EXPECT_EQ(meta->GetClassId(), declared.iid);
    EXPECT_EQ(meta->GetParent(), ZRKBaseUnknown::MetaObject());
    EXPECT_EQ(meta->GetImplementation(), nullptr);
    EXPECT_EQ(meta->GetTypeOfClass(), ZRKTypeOfClassInterface);
    EXPECT_STREQ(meta->GetFWname(), declared.framework);

    EXPECT_EQ(entry.kind, ZRKDictionaryEntryKind::InterfaceMeta);
    EXPECT_EQ(entry.key, declared.iid);
    EXPECT_EQ(entry.kindId, CLSID_ZRKMetaClass);
    // Must be the same object the declaration holds, which ties the two entries of a pair
    // together.
    EXPECT_EQ(entry.interfaceMeta, meta);
    EXPECT_EQ(entry.extension, "");
  }
}

TEST_F(ModuleLoadTest, LoadingAgainEntersNothing) {
  // The module is already loaded by the suite, so the Load below is a repeat: it must succeed and
  // leave the count as it is.
  const std::size_t entries = ModuleEntries().size();
  EXPECT_EQ(ZRKModuleLoader::Load(kModule), S_OK);
  EXPECT_EQ(ModuleEntries().size(), entries);
}

// The frame withdraws what the module entered; the module itself releases no meta-class, so a
// new load finds the services' class identity and the interfaces' meta-classes as the first one
// made them, and leaves no new ones behind.
TEST_F(ModuleLoadTest, UnloadingKeepsTheClassIdentityForTheNextLoad) {
  ASSERT_EQ(ModuleEntries().size(), 3u + 2u * 4u);
  ZRKMetaClass* services = ModuleEntries()[2].classMeta;
  ASSERT_NE(services, nullptr);
  ZRKMetaClass* tie = ModuleEntries()[2].interfaceMeta;
  const auto declaredMetas = [] {
    std::vector<void*> metas;
    for (const ZRKDictionaryEntry& entry : ModuleEntries())
      if (entry.kind == ZRKDictionaryEntryKind::Declaration) metas.push_back(entry.object);
    return metas;
  };
  const std::vector<void*> interfaces = declaredMetas();
  ASSERT_EQ(interfaces.size(), 4u);

  ASSERT_EQ(ZRKModuleLoader::Unload(kModule), S_OK);
  EXPECT_TRUE(ModuleEntries().empty());
  EXPECT_EQ(ZRKDictionary::FindCreationFunction("ZRKTPSBrowserHeaderServices"), nullptr);
  EXPECT_EQ(
      fct_RetrieveMetaObject("ZRKTPSBrowserHeaderServices", ZRKTypeOfClassImplementation, nullptr, "", ""),
      services);
  EXPECT_STREQ(services->GetFWname(), "ZRKTPSBrowserUIBase");

  ASSERT_EQ(ZRKModuleLoader::Load(kModule), S_OK);
  const std::vector<ZRKDictionaryEntry> entries = ModuleEntries();
  ASSERT_EQ(entries.size(), 3u + 2u * 4u);
  EXPECT_EQ(entries[2].classMeta, services);
  EXPECT_EQ(entries[2].interfaceMeta, tie);
  EXPECT_EQ(declaredMetas(), interfaces);
}

TEST_F(ModuleLoadTest, PlainFunctionsAreFoundByTheirNames) {
  // These names are looked up as written, so the functions must be exported without C++ name
  // mangling.
  for (const char* name : {"VELMORA_ZUNO_INTERNAL_ZRKTolvane", "fctCreateZRKDfuCheckPreferenceCmd",
                           "CreateTIEZRKITPSBrowserHeaderServicesZRKTPSBrowserHeaderServices"})
    EXPECT_NE(Symbol(name), nullptr) << name;
}

// Another module tells that this one is present by finding its marker and calling it: found
// and answering 1 while the module is loaded, not found once it is unloaded.
TEST_F(ModuleLoadTest, MarkerTellsWhetherTheModuleIsPresent) {
  // The loader returns an untyped address. The cast states the signature the caller must already
  // know: no arguments, int result.
  auto marker = reinterpret_cast<int (*)()>(Symbol("VELMORA_ZUNO_INTERNAL_ZRKTolvane"));
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker(), 1);

  ASSERT_EQ(ZRKModuleLoader::Unload(kModule), S_OK);
  // Looks the name up again instead of calling the old pointer, which may no longer point to code
  // once the module is unloaded.
  EXPECT_EQ(Symbol("VELMORA_ZUNO_INTERNAL_ZRKTolvane"), nullptr);
  // Restores the loaded state the other tests of the suite rely on, and shows that the marker
  // comes back with it.
  ASSERT_EQ(ZRKModuleLoader::Load(kModule), S_OK);
  EXPECT_NE(Symbol("VELMORA_ZUNO_INTERNAL_ZRKTolvane"), nullptr);
}

}  // namespace
