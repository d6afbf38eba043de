/*
 * Loads real shared libraries through ZRKModuleLoader and follows what this does to ZRKDictionary:
 * which entries a load adds and in what order, and that an unload withdraws them. It then uses
 * what a module registers, creating a widget by name and reaching it through ties, and checks the
 * search order of ZRK_MODULE_PATH and the errors of loads that fail. Loader and dictionary are
 * shared by the whole process, so the fixture unloads all modules after each test. Functions found
 * in a module may be called only while it is loaded.
 */
#include "FrameTestFixture.h"
#include "RowName.h"
#include "TestGreeter.h"
#include "TestObjects.h"
#include "ZRKBaseUnknown_var.h"
#include "ZRKDictionary.h"
#include "ZRKModuleLoader.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace zrktest {
namespace {

// The bare name, from which the loader forms the file name libZRKObjectsTestModule.so.
constexpr const char* kModule = "ZRKObjectsTestModule";

using zrktest::ScopedEnvironment;
using zrktest::TemporaryFolder;

// Keeps the order of the dictionary, which the tests rely on when they pick entries by index. The
// pointers refer to the dictionary's own entries, so ask again after a load or unload instead of
// keeping them.
std::vector<const ZRKDictionaryEntry*> EntriesOf(const char* module) {
  std::vector<const ZRKDictionaryEntry*> found;
  for (const ZRKDictionaryEntry& entry : ZRKDictionary::Entries())
    if (entry.module == module) found.push_back(&entry);
  return found;
}

// The caller names the function type and nothing checks it against the symbol. A symbol that is
// not found comes back as a null pointer, so test the result before calling it.
template <class Function>
Function Symbol(const char* symbol) {
  return reinterpret_cast<Function>(ZRKModuleLoader::FindSymbol(kModule, symbol));
}

class ModuleLoaderTest : public ObjectModelTest {
 protected:
  // Runs even when a test stopped at a failed ASSERT, so a module left loaded cannot reach the
  // next test.
  void TearDown() override {
    ZRKModuleLoader::UnloadAll();
    ObjectModelTest::TearDown();
  }
};

TEST_F(ModuleLoaderTest, LoadingEntersTheStaticRegistrationsInTheirOrder) {
  ASSERT_EQ(ZRKModuleLoader::Load(kModule), S_OK);
  EXPECT_TRUE(ZRKModuleLoader::IsLoaded(kModule));
  EXPECT_EQ(ZRKModuleLoader::LoadedModules(), std::vector<std::string>{kModule});
  const std::string path = ZRKModuleLoader::PathOf(kModule);
  EXPECT_EQ(path.substr(path.rfind('/') + 1), "libZRKObjectsTestModule.so");

  struct Expected {
    ZRKDictionaryEntryKind kind;
    const char* name;
  };
  // Compared index by index, so moving a registration within the module's source fails here even
  // if the set of entries stays the same.
  const Expected expected[] = {{ZRKDictionaryEntryKind::Creation, "ZRKTestWidget"},
                               {ZRKDictionaryEntryKind::Declaration, "ZRKITestGreeter"},
                               {ZRKDictionaryEntryKind::Tie, "ZRKTestWidget"},
                               {ZRKDictionaryEntryKind::InterfaceMeta, "ZRKITestGreeter"}};
  const std::vector<const ZRKDictionaryEntry*> entries = EntriesOf(kModule);
  ASSERT_EQ(entries.size(), std::size(expected));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(entries[i]->kind, expected[i].kind);
    EXPECT_EQ(entries[i]->name, expected[i].name);
  }
  // Index 2 is the tie, filed under the id of the interface it serves. Index 1 is the declaration,
  // whose meta-class is the one a lookup by that id must return.
  EXPECT_EQ(entries[2]->key, IID_ZRKITestGreeter);
  EXPECT_EQ(ZRKDictionary::FindInterfaceMeta(IID_ZRKITestGreeter), entries[1]->interfaceMeta);

  // Loading a loaded module succeeds but registers nothing again: there are still four entries,
  // not eight.
  EXPECT_EQ(ZRKModuleLoader::Load(kModule), S_OK);
  EXPECT_EQ(EntriesOf(kModule).size(), std::size(expected));
}

TEST_F(ModuleLoaderTest, QueryInterfaceGivesAWorkingTieAndTheImplementationLivesAsLongAsItIsReferenced) {
  ASSERT_EQ(ZRKModuleLoader::Load(kModule), S_OK);
  auto constructed = Symbol<CounterFunction>(kWidgetsConstructed);
  auto destroyed = Symbol<CounterFunction>(kWidgetsDestroyed);
  ASSERT_TRUE(constructed && destroyed);
  const long liveBefore = ZRKObjectAllocator::LiveObjects();

  ZRKBaseUnknown* widget = ZRKCreateObjectFromName("ZRKTestWidget");
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(constructed(), 1);
  {
    ZRKInterfaceHandle<ZRKITestGreeter> greeter(widget);
    ASSERT_TRUE(greeter);
    EXPECT_EQ(greeter->Greet(), 1);
    // One reference comes from the creation and one is held by the tie, which makes 2.
    EXPECT_EQ(widget->GetReferenceCount(), 2u);

    void* out = nullptr;
    // Asked for IUnknown, the tie answers with itself; asked for the base class, it hands out the
    // widget behind it. Each answer carries a reference that has to be released, or the counts
    // below would be too high.
    ASSERT_EQ(greeter->QueryInterface(IID_IUnknown, &out), S_OK);
    EXPECT_EQ(out, static_cast<IUnknown*>(greeter.Get()));
    static_cast<IUnknown*>(out)->Release();
    ASSERT_EQ(greeter->QueryInterface(CLSID_ZRKBaseUnknown, &out), S_OK);
    EXPECT_EQ(out, widget);
    static_cast<ZRKBaseUnknown*>(out)->Release();

    // A copied handle shares the tie and adds nothing to the widget. A handle made from the widget
    // gets a tie of its own, so the count is 1 for the creation plus 2 ties, 3 in all.
    ZRKInterfaceHandle<ZRKITestGreeter> sameTie(greeter);
    ZRKInterfaceHandle<ZRKITestGreeter> secondTie(ZRKBaseUnknown_var{widget});
    EXPECT_NE(secondTie.Get(), greeter.Get());
    EXPECT_EQ(widget->GetReferenceCount(), 3u);

    // Gives up the creation reference, so from here on only the two ties keep the widget alive.
    // The greeting number runs on from 2 to 3 across both ties, because the widget counts, not the
    // tie.
    widget->Release();
    EXPECT_EQ(destroyed(), 0);
    EXPECT_EQ(sameTie->Greet(), 2);
    EXPECT_EQ(secondTie->Greet(), 3);
    // Both handles of the first tie go, but secondTie still holds the widget. It is destroyed when
    // that handle leaves the block.
    greeter.Clear();
    sameTie.Clear();
    EXPECT_EQ(destroyed(), 0);
  }
  EXPECT_EQ(constructed(), 1);
  EXPECT_EQ(destroyed(), 1);
  EXPECT_EQ(ZRKObjectAllocator::LiveObjects(), liveBefore);
  EXPECT_EQ(LogCount(ZRKLogKind::Abend), 0);
}

TEST_F(ModuleLoaderTest, UnloadingRunsStaticDestructorsWithdrawsEntriesAndKeepsMetaClasses) {
  ASSERT_EQ(ZRKModuleLoader::Load(kModule), S_OK);
  int witness = 0;
  // Hands the module the address of witness, which is written to during the unload, so the
  // variable has to outlive that call.
  Symbol<WatchUnloadFunction>(kWatchUnload)(&witness);
  ZRKMetaClass* widgetMeta = nullptr;
  // Keeps the meta-class pointer and not the entry, because the entry is gone after the unload
  // while the meta-class stays.
  for (const ZRKDictionaryEntry* entry : EntriesOf(kModule))
    if (entry->kind == ZRKDictionaryEntryKind::Tie) widgetMeta = entry->classMeta;
  ASSERT_NE(widgetMeta, nullptr);

  ASSERT_EQ(ZRKModuleLoader::Unload(kModule), S_OK);
  EXPECT_EQ(witness, 1);
  EXPECT_FALSE(ZRKModuleLoader::IsLoaded(kModule));
  EXPECT_TRUE(EntriesOf(kModule).empty());
  EXPECT_EQ(ZRKCreateObjectFromName("ZRKTestWidget"), nullptr);
  EXPECT_EQ(ZRKDictionary::FindInterfaceMeta(IID_ZRKITestGreeter), nullptr);
  EXPECT_EQ(ZRKModuleLoader::FindSymbol(kModule, kWatchUnload), nullptr);
  // Text inside the library is no longer mapped at this point, so these names can be read only
  // because the meta-class owns copies.
  EXPECT_STREQ(widgetMeta->GetClassName(), "ZRKTestWidget");
  EXPECT_STREQ(widgetMeta->GetFWname(), "ZRKFrameTests");
  // Unloading a module that is not loaded is no error; S_FALSE says there was nothing to do.
  EXPECT_EQ(ZRKModuleLoader::Unload(kModule), S_FALSE);

  ASSERT_EQ(ZRKModuleLoader::Load(kModule), S_OK);
  EXPECT_EQ(EntriesOf(kModule).size(), 4u);
  // The second load finds the existing meta-class by its name, so pointers taken before the unload
  // match the new entries.
  EXPECT_EQ(EntriesOf(kModule)[2]->classMeta, widgetMeta);
}

// The module is built in the folder that ../lib beside the test executable names, so a copy in a
// folder of its own shows which place was searched first.
TEST_F(ModuleLoaderTest, AModuleLoadedWhileAnotherLoadsLeavesTheOuterOneItsLaterEntries) {
  // This module loads kModule in the middle of its own registrations. The inner one finishes first
  // and is therefore listed first.
  ASSERT_EQ(ZRKModuleLoader::Load("ZRKNestingTestModule"), S_OK);
  EXPECT_EQ(ZRKModuleLoader::LoadedModules(), (std::vector<std::string>{kModule, "ZRKNestingTestModule"}));
  std::vector<std::string> outer;
  for (const ZRKDictionaryEntry* entry : EntriesOf("ZRKNestingTestModule")) outer.push_back(entry->name);
  // The second command is registered after the inner load has ended and must still count as the
  // outer module's. Credited to the inner one, it would survive the unload below and point into
  // code that is gone.
  EXPECT_EQ(outer, (std::vector<std::string>{"ZRKNestingTestCommandBefore", "ZRKNestingTestCommandAfter"}));
  EXPECT_EQ(EntriesOf(kModule).size(), 4u);

  ASSERT_EQ(ZRKModuleLoader::Unload("ZRKNestingTestModule"), S_OK);
  EXPECT_EQ(ZRKDictionary::FindCommandFactory("ZRKNestingTestCommandAfter"), nullptr);
}

TEST_F(ModuleLoaderTest, SearchesTheModulePathInOrderBeforeTheFolderBesideTheExecutable) {
  const std::string file = "libZRKObjectsTestModule.so";
  ASSERT_EQ(ZRKModuleLoader::Load(kModule), S_OK);
  const std::filesystem::path built = ZRKModuleLoader::PathOf(kModule);
  // A module that is still loaded would answer the next Load without any search.
  ZRKModuleLoader::UnloadAll();
  TemporaryFolder empty;
  TemporaryFolder copy;
  std::filesystem::copy_file(built, copy.Path() + "/" + file);
  const std::string builtFolder = built.parent_path().string();

  struct Case {
    std::optional<std::string> modulePath;  // none: unset
    std::string loadedFrom;
  };
  // The first path has two empty parts, a folder without the file, the copy and the built folder;
  // the copy wins as the first place that has the file. With only the empty folder, or no variable
  // at all, the search ends in ../lib.
  for (const Case& c : {Case{"::" + empty.Path() + ":" + copy.Path() + ":" + builtFolder, copy.Path() + "/"},
                        Case{empty.Path(), "/../lib/"}, Case{std::nullopt, "/../lib/"}}) {
    SCOPED_TRACE(c.modulePath.value_or("unset"));
    ScopedEnvironment modulePath("ZRK_MODULE_PATH", c.modulePath ? c.modulePath->c_str() : nullptr);
    ASSERT_EQ(ZRKModuleLoader::Load(kModule), S_OK);
    EXPECT_NE(ZRKModuleLoader::PathOf(kModule).find(c.loadedFrom + file), std::string::npos)
        << ZRKModuleLoader::PathOf(kModule);
    ZRKModuleLoader::UnloadAll();
  }
}

TEST_F(ModuleLoaderTest, RefusedNamesGiveOneClearErrorAndNoCrash) {
  for (const char* name : {"", ".", "..", "a/b", "../ZRKObjectsTestModule", "ZRKObjectsTestModule/",
                           "with space", "tab\tname", "semi;colon"}) {
    SCOPED_TRACE(name);
    // Cleared for each name, so the single error counted below belongs to this one.
    ZRKSysLog::Clear();
    std::string error;
    EXPECT_FALSE(ZRKModuleLoader::IsValidName(name));
    EXPECT_EQ(ZRKModuleLoader::Load(name, &error), E_INVALIDARG);
    ASSERT_EQ(LogCount(ZRKLogKind::Error), 1);
    EXPECT_EQ(LastLogMessage(), error);
    EXPECT_NE(error.find("refused module name"), std::string::npos);
    // The name with a tab must not bring the raw character into the message.
    EXPECT_EQ(error.find_first_of("\t\n"), std::string::npos);
    EXPECT_EQ(ZRKModuleLoader::Unload(name), E_INVALIDARG);
  }
  EXPECT_EQ(ZRKModuleLoader::Load(nullptr), E_INVALIDARG);
  EXPECT_TRUE(ZRKModuleLoader::LoadedModules().empty());
  // Dots are fine inside a name, even two in a row; only the names that are nothing but dots are
  // refused above.
  for (const char* name : {"ZRKTolvane", "a.b_c9", "lib..x"}) EXPECT_TRUE(ZRKModuleLoader::IsValidName(name));
}

// A module name that passes the name check and still cannot be loaded, hence E_FAIL and not
// E_INVALIDARG.
struct UnloadableRow {
  const char* name;
  const char* module;
  bool fileThere;  // a file that is no shared library, else none at all
};

class UnloadableModuleTest : public ModuleLoaderTest, public ::testing::WithParamInterface<UnloadableRow> {};

TEST_P(UnloadableModuleTest, FailsWithOneLineNamingWhatWasTried) {
  TemporaryFolder folder;
  const std::string broken = folder.Path() + "/libZRKBrokenModule.so";
  std::ofstream(broken) << "not a shared library\n";
  const char* oldPath = getenv("ZRK_MODULE_PATH");
  // Puts the folder in front of the path already set, so the broken file is found before anything
  // else.
  const std::string modulePath = folder.Path() + ":" + (oldPath ? oldPath : "");
  ScopedEnvironment path("ZRK_MODULE_PATH", modulePath.c_str());
  const std::size_t entries = ZRKDictionary::Entries().size();

  std::string error;
  EXPECT_EQ(ZRKModuleLoader::Load(GetParam().module, &error), E_FAIL);
  EXPECT_EQ(LogCount(ZRKLogKind::Error), 1);
  // If a file was there, the error has to give its full path; otherwise the file name that was
  // looked for, such as libZRKNoSuchModule.so, is enough.
  const std::string said = GetParam().fileThere ? broken : "lib" + std::string(GetParam().module) + ".so";
  EXPECT_NE(error.find(said), std::string::npos) << error;
  EXPECT_FALSE(ZRKModuleLoader::IsLoaded(GetParam().module));
  EXPECT_EQ(ZRKDictionary::Entries().size(), entries);
}

INSTANTIATE_TEST_SUITE_P(Rows, UnloadableModuleTest,
                         ::testing::Values(UnloadableRow{"NoLibraryOfTheName", "ZRKNoSuchModule", false},
                                           UnloadableRow{"AFileThatIsNoLibrary", "ZRKBrokenModule", true}),
                         RowName());

}  // namespace
}  // namespace zrktest
