// Messages built from the catalogue files on the resource path, in the user's language when
// there is a variant, and the default text with one logged error when there is no message.
#include <filesystem>
#include <memory>
#include <string>

#include "RowName.h"
#include "TwoResourceFolders.h"
#include "ZRKMsgCatalog.h"

namespace zrktest {
namespace {

// Catalogues are kept once read, so every test uses names of its own.
class BuildMessageTest : public TwoResourceFolders {
 protected:
  void SetUp() override {
    TwoResourceFolders::SetUp();
    // The double colon leaves an empty entry between the two folders, and a lookup has to get past
    // it to reach second_.
    resourcePath_ = std::make_unique<ScopedEnvironment>("ZRK_RESOURCE_PATH",
                                                        (first_.Path() + "::" + second_.Path()).c_str());
  }

  static std::string Build(const char* catalogue, const char* key,
                           const ZRKUnicodeString* parameters = nullptr, int count = 0) {
    return ZRKMsgCatalog::BuildMessage(catalogue, key, parameters, count, "default").ConvertToUTF8();
  }

  // The three locale variables start from null so that the language of the machine running the
  // tests does not choose a variant. A test that needs a language sets its own value on top.
  ScopedEnvironment lcAll_{"LC_ALL", nullptr};
  ScopedEnvironment lcMessages_{"LC_MESSAGES", nullptr};
  ScopedEnvironment lang_{"LANG", nullptr};
  // Held by pointer because it is made in SetUp and not together with the fixture.
  std::unique_ptr<ScopedEnvironment> resourcePath_;
};

TEST_F(BuildMessageTest, AMessageIsFoundWithItsParameters) {
  // The doubled backslash puts a backslash and an n into the file, which the catalogue reads as a
  // line break. The last \n is a real one and ends the line.
  Write(second_, "msg/Found.msg", "Title = Display /p1\\nof /p2\n");
  const ZRKUnicodeString parameters[] = {"sets", "part"};
  EXPECT_EQ(Build("Found", "Title", parameters, 2), "Display sets\nof part");
  EXPECT_EQ(LogCount(ZRKLogKind::Error), 0);
}

// A sparse file of 3 GB reads as zeros for as long as anyone reads it.
TEST_F(BuildMessageTest, ACatalogueBeyondTheSizeLimitGivesTheDefaultAndSaysWhy) {
  Write(first_, "msg/Huge.msg", "");
  const std::string path = first_.Path() + "/msg/Huge.msg";
  // Sets the length to 3221225472 bytes without writing them, against a limit of 8388608.
  std::filesystem::resize_file(path, 3ull << 30);
  Write(second_, "msg/Huge.msg", "Key = behind the huge one");
  // The refused file does not end the search: the key is still found in the second folder, and the
  // refusal is logged all the same.
  EXPECT_EQ(Build("Huge", "Key"), "behind the huge one");
  // An assertion that ends the test, since the message checked next means something only if one
  // was logged.
  ASSERT_EQ(LogCount(ZRKLogKind::Error), 1);
  EXPECT_NE(LastLogMessage().find(path + " is larger than 8388608 bytes, the limit for a message catalogue"),
            std::string::npos)
      << LastLogMessage();
}

// Files of one catalogue in several folders are merged key by key: the first folder's text of a
// key stands, and a key only a later folder has is found there, so that no file hides another.
TEST_F(BuildMessageTest, TheFirstFolderOnThePathWinsKeyByKeyAndTheOthersAddTheirKeys) {
  Write(first_, "msg/Order.msg", "Key = first");
  Write(second_, "msg/Order.msg", "Key = second\nOnlySecond = added");
  EXPECT_EQ(Build("Order", "Key"), "first");
  EXPECT_EQ(Build("Order", "OnlySecond"), "added");
  EXPECT_EQ(LogCount(ZRKLogKind::Error), 0);
}

// One language setting and the text expected under it; lcAll and lang may be null.
struct LanguageRow {
  const char* name;
  const char* lcAll;
  const char* lang;
  const char* key;
  const char* expected;
};

class LanguageVariantTest : public BuildMessageTest, public ::testing::WithParamInterface<LanguageRow> {};

TEST_P(LanguageVariantTest, IsPreferredAndTheCatalogueWithoutLanguageStandsIn) {
  Write(first_, "msg/Lang.msg", "Both = base\nBaseOnly = base only");
  // The variant lies in the later folder on purpose: the language has to count for more than the
  // order of the folders.
  Write(second_, "msg/fr/Lang.msg", "Both = français");
  ScopedEnvironment lcAll("LC_ALL", GetParam().lcAll);
  ScopedEnvironment lang("LANG", GetParam().lang);
  EXPECT_EQ(Build("Lang", GetParam().key), GetParam().expected);
  EXPECT_EQ(LogCount(ZRKLogKind::Error), 0);
}

// The fallback works key by key. In KeyOnlyInTheBase the French file exists but lacks BaseOnly, so
// the base text is expected. LC_ALL goes before LANG: with C over fr_FR.UTF-8 the result is
// "base", with fr over de_DE it is "français". A LANG of ../../etc gives the base text, as no
// language does.
INSTANTIATE_TEST_SUITE_P(
    Rows, LanguageVariantTest,
    ::testing::Values(LanguageRow{"FrenchVariant", nullptr, "fr_FR.UTF-8", "Both", "français"},
                      LanguageRow{"KeyOnlyInTheBase", nullptr, "fr_FR.UTF-8", "BaseOnly", "base only"},
                      LanguageRow{"NoGermanVariant", nullptr, "de_DE.UTF-8", "Both", "base"},
                      LanguageRow{"LcAllOverridesLang", "C", "fr_FR.UTF-8", "Both", "base"},
                      LanguageRow{"LcAllChoosesFrench", "fr", "de_DE", "Both", "français"},
                      LanguageRow{"LanguageThatIsAPath", nullptr, "../../etc", "Both", "base"},
                      LanguageRow{"NoLanguage", nullptr, nullptr, "Both", "base"}),
    RowName());

struct MissingRow {
  const char* name;
  const char* catalogue;
  const char* key;
  // A fragment the logged error has to contain, so that the message tells what was missing.
  const char* logged;
};

class MissingMessageTest : public BuildMessageTest, public ::testing::WithParamInterface<MissingRow> {};

TEST_P(MissingMessageTest, GivesTheDefaultTextAndOneErrorPerCall) {
  Write(first_, "msg/Present.msg", "Key = text");
  // A decoy next to the msg folder. From inside msg, "../Present" would lead to this file and its
  // Key, so getting the default text shows that the name was refused and not merely missing.
  Write(first_, "Present.msg", "Key = outside the catalogue folder");
  // The second call checks that a miss is logged again although catalogues are kept once read.
  for (int call = 1; call <= 2; ++call) {
    // Emptied for each call, so that the count of one below belongs to this call alone.
    ZRKSysLog::Clear();
    EXPECT_EQ(Build(GetParam().catalogue, GetParam().key), "default");
    EXPECT_EQ(LogCount(ZRKLogKind::Error), 1) << "call " << call;
    EXPECT_NE(LastLogMessage().find(GetParam().logged), std::string::npos) << LastLogMessage();
  }
}

// An empty catalogue name leaves nothing to quote, so that row looks only for the word
// "catalogue".
INSTANTIATE_TEST_SUITE_P(Rows, MissingMessageTest,
                         ::testing::Values(MissingRow{"MissingKey", "Present", "MissingKey", "MissingKey"},
                                           MissingRow{"MissingCatalogue", "Absent", "Key", "Absent"},
                                           MissingRow{"CatalogueOutsideItsFolder", "../Present", "Key",
                                                      "../Present"},
                                           MissingRow{"EmptyCatalogueName", "", "Key", "catalogue"}),
                         RowName());

TEST_F(BuildMessageTest, ACatalogueNameWithControlBytesIsLoggedOnOneLine) {
  // Written out raw, the line break would make the rest of the name look like a log entry of its
  // own.
  EXPECT_EQ(Build("Bad\nZRKMsgCatalog: forged", "Key"), "default");
  ASSERT_EQ(LogCount(ZRKLogKind::Error), 1);
  // The first line break found must also be the last character, so the message holds exactly one.
  EXPECT_EQ(LastLogMessage().find('\n'), LastLogMessage().size() - 1) << LastLogMessage();
  EXPECT_NE(LastLogMessage().find("Bad\\x0AZRKMsgCatalog: forged"), std::string::npos) << LastLogMessage();
}

struct FindRow {
  const char* name;
  const char* lang;
  const char* catalogue;
  const char* key;
  const char* expected;  // null: none
};

class FindMessageTest : public BuildMessageTest, public ::testing::WithParamInterface<FindRow> {};

// FindMessage reports a miss by its return value alone: the text passed in keeps its old content
// and no error is logged, unlike BuildMessage.
TEST_P(FindMessageTest, TellsWhetherThereIsOneAndLogsNothing) {
  Write(first_, "msg/Quiet.msg", "Here = found \\\\ it\\nnow");
  Write(first_, "msg/fr/Quiet.msg", "Here = trouv\xc3\xa9");
  ScopedEnvironment lang("LANG", GetParam().lang);
  ZRKUnicodeString text("untouched");
  EXPECT_EQ(ZRKMsgCatalog::FindMessage(GetParam().catalogue, GetParam().key, text),
            GetParam().expected != nullptr);
  EXPECT_EQ(text.ConvertToUTF8(), GetParam().expected ? GetParam().expected : "untouched");
  EXPECT_EQ(LogCount(ZRKLogKind::Error), 0);
}

// "../msg/Quiet" leads back to the very file that "Quiet" finds, and still gives nothing: the form
// of the name decides, not where it ends up.
INSTANTIATE_TEST_SUITE_P(
    Rows, FindMessageTest,
    ::testing::Values(FindRow{"Found", nullptr, "Quiet", "Here", "found \\ it\nnow"},
                      FindRow{"FoundInTheVariant", "fr_FR.UTF-8", "Quiet", "Here", "trouv\xc3\xa9"},
                      FindRow{"MissingKey", nullptr, "Quiet", "Absent", nullptr},
                      FindRow{"MissingCatalogue", nullptr, "NoSuchCatalogue", "Here", nullptr},
                      FindRow{"CatalogueThatIsAPath", nullptr, "../msg/Quiet", "Here", nullptr},
                      FindRow{"EmptyCatalogueName", nullptr, "", "Here", nullptr}),
    RowName());

// The paths of the temporary folders are not known when the rows are made, so a row names the
// folder and the test body puts its path in front.
enum class FoundIn { Nowhere, First, Second };

struct ResourceRow {
  const char* name;
  const char* lang;
  const char* folder;
  const char* file;
  FoundIn foundIn;
  const char* found;  // below the folder it is found in
};

class ResourceFileTest : public BuildMessageTest, public ::testing::WithParamInterface<ResourceRow> {};

TEST_P(ResourceFileTest, IsAPlainFileOfThePathAndItsNameIsChecked) {
  Write(second_, "icons/Hide.svg", "<svg/>");
  Write(first_, "icons/fr/Hide.svg", "<svg/>");
  // Writing a file below it makes Show.svg a folder in first_, which the search must pass over to
  // reach the plain file in second_.
  Write(first_, "icons/Show.svg/inside", "a folder, not the icon");
  Write(second_, "icons/Show.svg", "<svg/>");
  // This is the file "../secret" would reach from the icons folder.
  Write(first_, "secret", "outside the icons");
  const ResourceRow& row = GetParam();
  const std::string expected =
      row.foundIn == FoundIn::Nowhere
          ? std::string()
          : (row.foundIn == FoundIn::First ? first_.Path() : second_.Path()) + row.found;
  ScopedEnvironment lang("LANG", row.lang);
  // An empty string is the answer for a file not found as well as for a refused name.
  EXPECT_EQ(ZRKMsgCatalog::FindResourceFile(row.folder, row.file), expected);
}

// The refused names include "fr/Hide.svg", although that file exists in first_: a variant is
// reached through the language and not by naming its folder.
INSTANTIATE_TEST_SUITE_P(
    Rows, ResourceFileTest,
    ::testing::Values(
        ResourceRow{"Found", nullptr, "icons", "Hide.svg", FoundIn::Second, "/icons/Hide.svg"},
        ResourceRow{"FoundInTheVariant", "fr", "icons", "Hide.svg", FoundIn::First, "/icons/fr/Hide.svg"},
        ResourceRow{"AFolderOfTheNameIsPassedOver", nullptr, "icons", "Show.svg", FoundIn::Second,
                    "/icons/Show.svg"},
        ResourceRow{"Missing", nullptr, "icons", "Absent.svg", FoundIn::Nowhere, ""},
        ResourceRow{"NameLeavingTheFolder", nullptr, "icons", "../secret", FoundIn::Nowhere, ""},
        ResourceRow{"NameThatIsDotDot", nullptr, "icons", "..", FoundIn::Nowhere, ""},
        ResourceRow{"FolderLeavingThePath", nullptr, "..", "secret", FoundIn::Nowhere, ""},
        ResourceRow{"NameNamingTheVariant", nullptr, "icons", "fr/Hide.svg", FoundIn::Nowhere, ""},
        ResourceRow{"EmptyName", nullptr, "icons", "", FoundIn::Nowhere, ""}),
    RowName());

}  // namespace
}  // namespace zrktest
