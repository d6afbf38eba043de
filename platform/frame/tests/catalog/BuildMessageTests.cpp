// Messages built from the catalogue files on the resource path, in the user's language when
// there is a variant, and the default text with one logged error when there is no message.
#include "FrameTestFixture.h"
#include "ZRKMsgCatalog.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace zrkframetest {
namespace {

// Catalogues are cached by file for the life of the process, so every test uses names of its own.
class BuildMessageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZRKSysLog::Clear();
    ZRKSysLog::SetEcho(false);
    ASSERT_FALSE(first_.Path().empty());
    ASSERT_FALSE(second_.Path().empty());
    resourcePath_ = std::make_unique<ScopedEnvironment>("ZRK_RESOURCE_PATH",
                                                        (first_.Path() + "::" + second_.Path()).c_str());
  }
  void TearDown() override { ZRKSysLog::SetEcho(true); }

  static void Write(const TemporaryFolder& folder, const std::string& relative, const std::string& text) {
    const std::filesystem::path path = std::filesystem::path(folder.Path()) / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  static std::string Build(const char* catalogue, const char* key,
                           const ZRKUnicodeString* parameters = nullptr, int count = 0) {
    return ZRKMsgCatalog::BuildMessage(catalogue, key, parameters, count, "default").ConvertToUTF8();
  }

  TemporaryFolder first_;
  TemporaryFolder second_;
  ScopedEnvironment lcAll_{"LC_ALL", nullptr};
  ScopedEnvironment lcMessages_{"LC_MESSAGES", nullptr};
  ScopedEnvironment lang_{"LANG", nullptr};
  std::unique_ptr<ScopedEnvironment> resourcePath_;
};

TEST_F(BuildMessageTest, AMessageIsFoundWithItsParameters) {
  Write(second_, "msg/Found.msg", "Title = Display /p1\\nof /p2\n");
  const ZRKUnicodeString parameters[] = {"sets", "part"};
  EXPECT_EQ(Build("Found", "Title", parameters, 2), "Display sets\nof part");
  EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(BuildMessageTest, TheFirstFolderOnThePathWins) {
  Write(first_, "msg/Order.msg", "Key = first");
  Write(second_, "msg/Order.msg", "Key = second");
  EXPECT_EQ(Build("Order", "Key"), "first");
}

TEST_F(BuildMessageTest, TheLanguageVariantIsPreferredAndTheCatalogueWithoutLanguageStandsIn) {
  Write(first_, "msg/Lang.msg", "Both = base\nBaseOnly = base only");
  Write(second_, "msg/fr/Lang.msg", "Both = français");
  struct Case {
    const char* lcAll;
    const char* lang;
    const char* key;
    const char* expected;
  };
  for (const Case& c :
       {Case{nullptr, "fr_FR.UTF-8", "Both", "français"},
        Case{nullptr, "fr_FR.UTF-8", "BaseOnly", "base only"}, Case{nullptr, "de_DE.UTF-8", "Both", "base"},
        Case{"C", "fr_FR.UTF-8", "Both", "base"}, Case{"fr", "de_DE", "Both", "français"},
        Case{nullptr, "../../etc", "Both", "base"}, Case{nullptr, nullptr, "Both", "base"}}) {
    ScopedEnvironment lcAll("LC_ALL", c.lcAll);
    ScopedEnvironment lang("LANG", c.lang);
    EXPECT_EQ(Build("Lang", c.key), c.expected)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lang ? c.lang : "-");
  }
  EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(BuildMessageTest, NoMessageGivesTheDefaultTextAndOneErrorPerCall) {
  Write(first_, "msg/Present.msg", "Key = text");
  Write(first_, "Present.msg", "Key = outside the catalogue folder");
  struct Case {
    const char* catalogue;
    const char* key;
    const char* logged;
  };
  for (const Case& c : {Case{"Present", "MissingKey", "MissingKey"}, Case{"Absent", "Key", "Absent"},
                        Case{"../Present", "Key", "../Present"}, Case{"", "Key", "catalogue"}}) {
    for (int call = 1; call <= 2; ++call) {
      ZRKSysLog::Clear();
      EXPECT_EQ(Build(c.catalogue, c.key), "default") << c.catalogue;
      EXPECT_EQ(ErrorLines(), 1) << c.catalogue << " call " << call;
      EXPECT_NE(LastLogLine().find(c.logged), std::string::npos) << LastLogLine();
    }
  }
}

}  // namespace
}  // namespace zrkframetest
