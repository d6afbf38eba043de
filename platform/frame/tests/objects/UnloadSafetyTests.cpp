/*
 * Loads test modules and checks that the loader refuses to unload one while its code is still
 * needed, and lets it go afterwards. The fixture supplies a frame on demand and one shared check
 * for a refusal. Tests reach a module's functions by name through FindSymbol, and look up the
 * creation function of ZRKTestWidget in the dictionary to see whether the module's entries are
 * there.
 */
#include "FrameTestFixture.h"
#include "TestGreeter.h"
#include "TestObjects.h"
#include "ZRKCommandHeader.h"
#include "ZRKDictionary.h"
#include "ZRKFrame.h"
#include "ZRKModuleLoader.h"

#include <functional>
#include <memory>
#include <string>

namespace zrktest {
namespace {

constexpr const char* kModule = "ZRKObjectsTestModule";
constexpr const char* kDependent = "ZRKDependentTestModule";

using zrktest::TemporaryFolder;

class UnloadSafetyTest : public ObjectModelTest {
 public:
  // Made at the first call, so a test that needs no frame runs without one. After a reset the next
  // call makes a new frame.
  ZRKFrame& Frame() {
    if (!frame_) frame_ = std::make_unique<ZRKFrame>(settings_.Path());
    return *frame_;
  }

 protected:
  void TearDown() override {
    // The frame goes before the modules, because headers listed in it may have their code in one;
    // destroying them after the unload would call into code that is gone.
    frame_.reset();
    ZRKModuleLoader::UnloadAll();
    ObjectModelTest::TearDown();
  }

  // Refused: the result, the module still loaded and working, one logged line naming why.
  void ExpectRefused(const char* module, const std::string& reason) {
    // Cleared first so that the refusal's line is the single entry expected below.
    ZRKSysLog::Clear();
    std::string error;
    EXPECT_EQ(ZRKModuleLoader::Unload(module, &error), E_FAIL);
    EXPECT_NE(error.find(reason), std::string::npos) << error;
    EXPECT_TRUE(ZRKModuleLoader::IsLoaded(module));
    ASSERT_EQ(ZRKSysLog::Entries().size(), 1u);
    EXPECT_EQ(ZRKSysLog::Entries().back().message, error);
  }

  // Declared before frame_, so the folder is destroyed after the frame that was given its path.
  TemporaryFolder settings_;
  std::unique_ptr<ZRKFrame> frame_;
};

// What holds the module, the reason the refusal gives, and how the holder lets go.
struct Holder {
  const char* name;
  // Takes hold of the module and returns the function that lets go, which carries whatever it
  // needs in its captures.
  std::function<std::function<void()>(UnloadSafetyTest&)> hold;
  const char* reason;
};

TEST_F(UnloadSafetyTest, AnUnloadIsRefusedWhileAnythingHoldsTheModuleAndGoesThroughOnceItIsReleased) {
  const Holder holders[] = {
      {"a live object",
       [](UnloadSafetyTest&) -> std::function<void()> {
         ZRKBaseUnknown* widget = ZRKCreateObjectFromName("ZRKTestWidget");
         return [widget] { widget->Release(); };
       },
       "1 of its objects alive"},
      {"a header listed in a frame",
       [](UnloadSafetyTest& test) -> std::function<void()> {
         // The frame has to exist first, since the header built next lists itself in the current
         // frame.
         test.Frame();
         reinterpret_cast<ConstructHeaderFunction>(ZRKModuleLoader::FindSymbol(kModule, kConstructHeader))(
             "ZRKTestModuleHdr");
         return [&test] { test.Frame().Shutdown(); };
       },
       "among them the listed headers ZRKTestModuleHdr"},
      {"a module that needs it",
       [](UnloadSafetyTest&) -> std::function<void()> {
         // The dependent module is linked to kModule, so kModule is held until the returned
         // function unloads the dependent.
         EXPECT_EQ(ZRKModuleLoader::Load(kDependent), S_OK);
         return [] { EXPECT_EQ(ZRKModuleLoader::Unload(kDependent), S_OK); };
       },
       "libZRKDependentTestModule.so needs it"},
  };
  for (const Holder& holder : holders) {
    SCOPED_TRACE(holder.name);
    ASSERT_EQ(ZRKModuleLoader::Load(kModule), S_OK);
    const std::function<void()> release = holder.hold(*this);
    ExpectRefused(kModule, holder.reason);
    // A refused unload leaves the dictionary entries in place; the lookup after the real unload
    // finds none.
    EXPECT_NE(ZRKDictionary::FindCreationFunction("ZRKTestWidget"), nullptr);

    release();
    EXPECT_EQ(ZRKModuleLoader::Unload(kModule), S_OK);
    EXPECT_FALSE(ZRKModuleLoader::IsInProcess(kModule));
    EXPECT_EQ(ZRKDictionary::FindCreationFunction("ZRKTestWidget"), nullptr);
    // Discards the frame that was shut down, so the next round starts without one. In rounds that
    // made no frame this does nothing.
    frame_.reset();
  }
}

// The frame destroys its headers before it unloads its own modules, and a module it did not load
// is not its to unload: shutdown then leaves it loaded, with nothing left calling into it.
TEST_F(UnloadSafetyTest, AFrameShutsDownCleanlyAfterARefusedUnloadOfAModuleWithListedHeaders) {
  ASSERT_EQ(ZRKModuleLoader::Load(kModule), S_OK);
  Frame();
  reinterpret_cast<ConstructHeaderFunction>(ZRKModuleLoader::FindSymbol(kModule, kConstructHeader))("Hdr");
  ASSERT_EQ(Frame().Headers().size(), 1u);
  ExpectRefused(kModule, "listed headers Hdr");
  // Removes the line the refusal logged, so errors counted below come from the shutdown.
  ZRKSysLog::Clear();
  Frame().Shutdown();
  EXPECT_TRUE(ZRKModuleLoader::IsLoaded(kModule));
  EXPECT_EQ(LogCount(ZRKLogKind::Error), 0);
  EXPECT_EQ(ZRKModuleLoader::Unload(kModule), S_OK);
}

TEST_F(UnloadSafetyTest, ALibraryAModuleBroughtInStaysWhileItsObjectsLiveAndItsEntriesGoWithIt) {
  ASSERT_EQ(ZRKModuleLoader::Load(kDependent), S_OK);
  // In the process as a dependency, yet not loaded in the loader's sense, because no Load call
  // named it.
  ASSERT_TRUE(ZRKModuleLoader::IsInProcess(kModule));
  EXPECT_FALSE(ZRKModuleLoader::IsLoaded(kModule));
  // Its entries are its own, not those of the module whose loading brought it in.
  for (const ZRKDictionaryEntry& entry : ZRKDictionary::Entries()) {
    if (entry.name == "ZRKTestWidget") {
      EXPECT_EQ(entry.module, kModule);
    }
  }

  ZRKBaseUnknown* widget = ZRKCreateObjectFromName("ZRKTestWidget");
  ASSERT_NE(widget, nullptr);
  // The widget's code is in kModule, but unloading kDependent would take that library away too, so
  // the live object blocks it.
  ExpectRefused(kDependent, "1 of its objects alive");
  widget->Release();

  ASSERT_EQ(ZRKModuleLoader::Unload(kDependent), S_OK);
  EXPECT_FALSE(ZRKModuleLoader::IsInProcess(kModule));
  // Both names go: the widget's own entry and the one the dependent module made for the same
  // factory.
  EXPECT_EQ(ZRKDictionary::FindCreationFunction("ZRKTestWidget"), nullptr);
  EXPECT_EQ(ZRKDictionary::FindCreationFunction("ZRKTestBorrowedWidget"), nullptr);
}

TEST_F(UnloadSafetyTest, UnloadingAModuleKeepsALibraryItBroughtInThatTheLoaderHoldsToo) {
  ASSERT_EQ(ZRKModuleLoader::Load(kDependent), S_OK);
  // Gives the loader a hold of its own on a library already in the process. Unloading the
  // dependent ends just the dependent's hold, and a widget can still be made.
  ASSERT_EQ(ZRKModuleLoader::Load(kModule), S_OK);
  ASSERT_EQ(ZRKModuleLoader::Unload(kDependent), S_OK);
  EXPECT_TRUE(ZRKModuleLoader::IsInProcess(kModule));
  ZRKBaseUnknown* widget = ZRKCreateObjectFromName("ZRKTestWidget");
  ASSERT_NE(widget, nullptr);
  widget->Release();
  EXPECT_EQ(ZRKModuleLoader::Unload(kModule), S_OK);
}

}  // namespace
}  // namespace zrktest
