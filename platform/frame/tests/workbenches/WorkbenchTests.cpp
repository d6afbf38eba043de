// Workbenches: built when current, retired when another is, each step in its own workbench, and
// a step that throws contained.
#include "FrameTestFixture.h"

#include "ZRKCommandHeader.h"
#include "ZRKFrmContext.h"
#include "ZRKWorkbench.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace zrktest {
namespace {

// What the steps saw: the current workbench when each ran.
std::vector<std::string> steps;

std::string CurrentWorkbench() {
  const ZRKFrmContext* context = ZRKFrmContext::GetContext();
  return context ? context->GetWorkbenchName().str() : "(none)";
}

void BuildTwo() {
  steps.push_back("build in " + CurrentWorkbench());
  new ZRKCommandHeader("WbFirstHdr", "", "", nullptr, 1);
  new ZRKCommandHeader("WbSecondHdr", "", "", nullptr, 1);
}

void Retire() { steps.push_back("retire in " + CurrentWorkbench()); }

// A header it lists, then a throw: what it listed goes, and the host goes on.
void BuildAndThrow() {
  new ZRKCommandHeader("WbThrownHdr", "", "", nullptr, 1);
  throw std::runtime_error("no document to build on");
}

const ZRKWorkbenchEntry two("WbTwo", "Two headers", "", &BuildTwo, &Retire);
const ZRKWorkbenchEntry throwing("WbThrowing", "Throws", "", &BuildAndThrow, nullptr);

class WorkbenchTest : public FrameTest {
 protected:
  WorkbenchTest() { steps.clear(); }
  ZRKCommandHeader* Listed(const char* id) { return ZRKCommandHeader::GetHeaderFromList(id, 0); }
};

TEST_F(WorkbenchTest, BuildsWhenCurrentAndRetiresItsOwnHeadersWhenAnotherIs) {
  new ZRKCommandHeader("HostHdr", "", "", nullptr, 1);
  Frame().SetWorkbench("WbTwo");
  // Once current, the same name again builds nothing more.
  Frame().SetWorkbench("WbTwo");
  ASSERT_EQ(Frame().WorkbenchHeaders().size(), 2u);
  auto* later = new ZRKCommandHeader("LaterHdr", "", "", nullptr, 1);
  Frame().SetWorkbench("Plain");
  EXPECT_EQ(steps, (std::vector<std::string>{"build in WbTwo", "retire in WbTwo"}));
  EXPECT_EQ(Listed("WbFirstHdr"), nullptr);
  EXPECT_EQ(Listed("WbSecondHdr"), nullptr);
  EXPECT_NE(Listed("HostHdr"), nullptr);
  EXPECT_EQ(Listed("LaterHdr"), later);
  EXPECT_TRUE(Frame().WorkbenchHeaders().empty());
}

// A header of the workbench's that something else destroyed first is not destroyed again, and the
// frame's shutdown retires the workbench that is current.
TEST_F(WorkbenchTest, RetiresOnlyWhatIsStillListedAndRetiresAtShutdown) {
  Frame().SetWorkbench("WbTwo");
  Listed("WbFirstHdr")->Release();
  ASSERT_EQ(Frame().WorkbenchHeaders().size(), 1u);
  ShutDownFrame();
  EXPECT_EQ(steps, (std::vector<std::string>{"build in WbTwo", "retire in WbTwo"}));
}

TEST_F(WorkbenchTest, ABuildStepThatThrowsIsLoggedAndLeavesNothingListed) {
  ZRKSysLog::Clear();
  Frame().SetWorkbench("WbThrowing");
  EXPECT_EQ(Listed("WbThrownHdr"), nullptr);
  EXPECT_EQ(CurrentWorkbench(), "WbThrowing");
  EXPECT_NE(LastLogMessage().find("workbench \"WbThrowing\": its build step threw: no document to build on"),
            std::string::npos)
      << LastLogMessage();
  Frame().SetWorkbench("WbTwo");
  EXPECT_EQ(Frame().WorkbenchHeaders().size(), 2u);
}

TEST_F(WorkbenchTest, ASecondDeclarationOfANameIsRefusedAndTheFirstStays) {
  ZRKSysLog::Clear();
  const ZRKWorkbenchEntry again("WbTwo", "Again", "", &BuildAndThrow, nullptr);
  EXPECT_NE(
      LastLogMessage().find("refused workbench \"WbTwo\" of the program: the program declared it already"),
      std::string::npos)
      << LastLogMessage();
  Frame().SetWorkbench("WbTwo");
  EXPECT_EQ(steps, (std::vector<std::string>{"build in WbTwo"}));
}

}  // namespace
}  // namespace zrktest
