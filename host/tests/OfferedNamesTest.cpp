// The repository names the console offers (Tab, "did you mean"): a typo once typed opens an empty
// repository, which is offered only once a key is stored under it.
#include "Console.h"
#include "HostSession.h"
#include "SessionNames.h"
#include "TemporaryFolder.h"

#include "ZRKSettingRepository.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace zrkframe::host {
namespace {

bool Offered(HostSession& session, const std::string& name) {
  const std::vector<std::string> names = SessionNameSource(session)(NameKind::Repository, "");
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(OfferedNamesTest, ATypedRepositoryNameIsOfferedOnlyOnceItHoldsAKey) {
  const zrksupport::TemporaryFolder folder("zrkframe-offered");
  HostSession session(folder.Path());
  std::ostringstream out;
  std::ostringstream err;
  Console console(session, out, err);
  // Twice: the first time opened it, and it is no less a typo the second.
  EXPECT_FALSE(console.Execute("settings ZRKTPSChekHdr"));
  EXPECT_FALSE(console.Execute("settings ZRKTPSChekHdr"));
  EXPECT_NE(err.str().find("(did you mean 'ZRKTPSCheckHdr'?)"), std::string::npos) << err.str();
  EXPECT_FALSE(Offered(session, "ZRKTPSChekHdr"));
  EXPECT_TRUE(Offered(session, "ZRKTPSCheckHdr")) << "the host's own repositories are offered, empty or not";

  const int one = 1;
  ZRKSettingRepository::GetRepository("ZRKTPSChekHdr", 0, ZRKSettingReadWrite, nullptr)
      ->WriteSetting("K", &one, 1, 0);
  EXPECT_TRUE(Offered(session, "ZRKTPSChekHdr"));
  EXPECT_TRUE(console.Execute("settings ZRKTPSChekHdr")) << err.str();
  EXPECT_NE(out.str().find("  K = 1"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace zrkframe::host
