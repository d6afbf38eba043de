// The cache of the catalogue files: what it keeps between two checks, and what a check finds
// changed on the disk, on a clock the tests move by hand.
#include "text/CatalogueFiles.h"

#include <filesystem>
#include <string>
#include <vector>

#include "TwoResourceFolders.h"

namespace zrktest {
namespace {

using zrkframe::CatalogueFiles;
using Found = std::vector<std::string>;
using namespace std::chrono_literals;

class CatalogueFilesTest : public TwoResourceFolders {
 protected:
  void SetUp() override {
    TwoResourceFolders::SetUp();
    files_.SetFolders({first_.Path(), second_.Path()});
  }

  // The text of key in each file found, in their order.
  std::vector<std::string> Texts(const std::string& key, const std::string& language = {}) {
    std::vector<std::string> texts;
    for (const zrkframe::MessageCatalogue* file : files_.Find("Cached", language, now_)) {
      auto text = file->find(key);
      texts.push_back(text == file->end() ? "-" : text->second);
    }
    return texts;
  }

  CatalogueFiles files_{1s};
  CatalogueFiles::Clock::time_point now_{};
};

TEST_F(CatalogueFilesTest, AFileRewrittenIsReadAgainAtTheNextCheckAndNotBefore) {
  Write(second_, "msg/Cached.msg", "Key = before");
  EXPECT_EQ(Texts("Key"), Found{"before"});
  // Another size, so that the change shows even where modification times are coarse.
  Write(second_, "msg/Cached.msg", "Key = after it changed");
  now_ += 999ms;
  EXPECT_EQ(Texts("Key"), Found{"before"});
  now_ += 1ms;
  EXPECT_EQ(Texts("Key"), Found{"after it changed"});
}

TEST_F(CatalogueFilesTest, AFileInstalledOrRemovedSinceIsFoundOrGoneAtTheNextCheck) {
  Write(second_, "msg/Cached.msg", "Key = second");
  EXPECT_EQ(Texts("Key", "fr"), Found{"second"});
  Write(first_, "msg/Cached.msg", "Key = first");
  Write(second_, "msg/fr/Cached.msg", "Key = variant");
  now_ += 1s;
  EXPECT_EQ(Texts("Key", "fr"), (Found{"variant", "first", "second"}));
  // The other language is a name of its own, found as it is now.
  EXPECT_EQ(Texts("Key", "de"), (Found{"first", "second"}));
  std::filesystem::remove(first_.Path() + "/msg/Cached.msg");
  now_ += 1s;
  EXPECT_EQ(Texts("Key", "fr"), (Found{"variant", "second"}));
}

// The folders are given at every look-up; the same ones again keep what was read.
TEST_F(CatalogueFilesTest, OtherFoldersAreLookedInAtOnceAndTheSameOnesKeepWhatWasRead) {
  Write(first_, "msg/Cached.msg", "Key = first");
  Write(second_, "msg/Cached.msg", "Key = second");
  EXPECT_EQ(Texts("Key"), (Found{"first", "second"}));
  Write(first_, "msg/Cached.msg", "Key = first, changed");
  files_.SetFolders({first_.Path(), second_.Path()});
  EXPECT_EQ(Texts("Key"), (Found{"first", "second"}));
  files_.SetFolders({second_.Path(), first_.Path()});
  EXPECT_EQ(Texts("Key"), (Found{"second", "first, changed"}));
}

// A sparse file reads as zeros for as long as anyone reads it.
TEST_F(CatalogueFilesTest, AFileRefusedIsLoggedOnceUntilItChanges) {
  Write(first_, "msg/Cached.msg", "");
  std::filesystem::resize_file(first_.Path() + "/msg/Cached.msg", 16u << 20);
  Write(second_, "msg/Cached.msg", "Key = second");
  for (int check = 0; check < 3; ++check, now_ += 1s) EXPECT_EQ(Texts("Key"), Found{"second"});
  EXPECT_EQ(LogCount(ZRKLogKind::Error), 1);
  std::filesystem::resize_file(first_.Path() + "/msg/Cached.msg", 32u << 20);
  EXPECT_EQ(Texts("Key"), Found{"second"});
  EXPECT_EQ(LogCount(ZRKLogKind::Error), 2);
  Write(first_, "msg/Cached.msg", "Key = small again");
  now_ += 1s;
  EXPECT_EQ(Texts("Key"), (Found{"small again", "second"}));
}

}  // namespace
}  // namespace zrktest
