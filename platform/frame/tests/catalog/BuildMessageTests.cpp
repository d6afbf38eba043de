// Messages built from the catalogue files on the resource path, in the user's language when
// there is a variant, and the default text with one logged error when there is no message.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "FrameTestFixture.h"
#include "ZRKMsgCatalog.h"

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

// Files of one catalogue in several folders are merged key by key: the first folder's text of a
// key stands, and a key only a later folder has is found there, so that no file hides another.
TEST_F(BuildMessageTest, TheFirstFolderOnThePathWinsKeyByKeyAndTheOthersAddTheirKeys) {
  Write(first_, "msg/Order.msg", "Key = first");
  Write(second_, "msg/Order.msg", "Key = second\nOnlySecond = added");
  EXPECT_EQ(Build("Order", "Key"), "first");
  EXPECT_EQ(Build("Order", "OnlySecond"), "added");
  EXPECT_EQ(ErrorLines(), 0);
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

TEST_F(BuildMessageTest, ACatalogueNameWithControlBytesIsLoggedOnOneLine) {
  EXPECT_EQ(Build("Bad\nZRKMsgCatalog: forged", "Key"), "default");
  ASSERT_EQ(ErrorLines(), 1);
  EXPECT_EQ(LastLogLine().find('\n'), LastLogLine().size() - 1) << LastLogLine();
  EXPECT_NE(LastLogLine().find("Bad\\x0AZRKMsgCatalog: forged"), std::string::npos) << LastLogLine();
}

TEST_F(BuildMessageTest, FindingAMessageTellsWhetherThereIsOneAndLogsNothing) {
  Write(first_, "msg/Quiet.msg", "Here = found \\\\ it\\nnow");
  Write(first_, "msg/fr/Quiet.msg", "Here = trouv\xc3\xa9");
  struct Case {
    const char* lang;
    const char* catalogue;
    const char* key;
    const char* expected;  // null: none
  };
  for (const Case& c :
       {Case{nullptr, "Quiet", "Here", "found \\ it\nnow"},
        Case{"fr_FR.UTF-8", "Quiet", "Here", "trouv\xc3\xa9"}, Case{nullptr, "Quiet", "Absent", nullptr},
        Case{nullptr, "NoSuchCatalogue", "Here", nullptr}, Case{nullptr, "../msg/Quiet", "Here", nullptr},
        Case{nullptr, "", "Here", nullptr}}) {
    ScopedEnvironment lang("LANG", c.lang);
    ZRKUnicodeString text("untouched");
    EXPECT_EQ(ZRKMsgCatalog::FindMessage(c.catalogue, c.key, text), c.expected != nullptr) << c.catalogue;
    EXPECT_EQ(text.ConvertToUTF8(), c.expected ? c.expected : "untouched") << c.catalogue << ' ' << c.key;
  }
  EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(BuildMessageTest, AResourceFileIsAPlainFileOfThePathAndItsNameIsChecked) {
  Write(second_, "icons/Hide.svg", "<svg/>");
  Write(first_, "icons/fr/Hide.svg", "<svg/>");
  Write(first_, "icons/Show.svg/inside", "a folder, not the icon");
  Write(second_, "icons/Show.svg", "<svg/>");
  Write(first_, "secret", "outside the icons");
  struct Case {
    const char* lang;
    const char* folder;
    const char* name;
    std::string expected;
  };
  for (const Case& c : {Case{nullptr, "icons", "Hide.svg", second_.Path() + "/icons/Hide.svg"},
                        Case{"fr", "icons", "Hide.svg", first_.Path() + "/icons/fr/Hide.svg"},
                        Case{nullptr, "icons", "Show.svg", second_.Path() + "/icons/Show.svg"},
                        Case{nullptr, "icons", "Absent.svg", ""}, Case{nullptr, "icons", "../secret", ""},
                        Case{nullptr, "icons", "..", ""}, Case{nullptr, "..", "secret", ""},
                        Case{nullptr, "icons", "fr/Hide.svg", ""}, Case{nullptr, "icons", "", ""}}) {
    ScopedEnvironment lang("LANG", c.lang);
    EXPECT_EQ(ZRKMsgCatalog::FindResourceFile(c.folder, c.name), c.expected) << c.folder << ' ' << c.name;
  }
}

}  // namespace
}  // namespace zrkframetest
