// The toolbar the frame builds: one button per ID, for the newest header under it.
#include "FrameTestFixture.h"

#include <string>
#include <vector>

namespace zrktest {
namespace {

// Notes what the frame hands it when its button is built.
class ButtonHeader : public ZRKCommandHeader {
 public:
  explicit ButtonHeader(const char* id) : ZRKCommandHeader(id, "", "", nullptr, 1) {}

  ZRKCmdRep* CreateToolbarRep(ZRKCmdStarter* starter, ZRKDialog* dialog) override {
    ++builds;
    starterName = starter ? starter->GetName().str() : "";
    dialogName = dialog ? dialog->GetName().str() : "";
    return ZRKCommandHeader::CreateToolbarRep(starter, dialog);
  }

  int builds = 0;
  std::string starterName;
  std::string dialogName;
};

using ToolbarTest = FrameTest;

TEST_F(ToolbarTest, EachIdGetsOneButtonForItsNewestHeader) {
  auto* shadowed = new ButtonHeader("X");
  auto* newest = new ButtonHeader("X");
  auto* other = new ButtonHeader("Y");

  std::vector<ZRKCmdRep*> buttons = Frame().BuildToolbar();
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0]->GetHeader(), newest);
  EXPECT_EQ(buttons[1]->GetHeader(), other);
  EXPECT_EQ(shadowed->builds, 0);
  EXPECT_EQ(newest->starterName, "X");
  EXPECT_EQ(other->starterName, "Y");
  EXPECT_EQ(other->dialogName, "Toolbar");

  // A rebuild replaces the buttons; the frame destroys the old ones (the fixture counts them).
  buttons = Frame().BuildToolbar();
  EXPECT_EQ(buttons.size(), 2u);
  EXPECT_EQ(newest->builds, 2);
}

TEST_F(ToolbarTest, AddedButtonsJoinTheToolbarAndLeaveTheOthersAsTheyAre) {
  // Before any toolbar is built, the buttons go into a new one.
  auto* first = new ButtonHeader("A");
  const std::vector<ZRKCmdRep*> early = Frame().AddToolbarButtons({first});
  ASSERT_EQ(early.size(), 1u);
  EXPECT_EQ(first->dialogName, "Toolbar");

  const std::vector<ZRKCmdRep*> built = Frame().BuildToolbar();
  ASSERT_EQ(built.size(), 1u);
  auto* second = new ButtonHeader("B");
  const std::vector<ZRKCmdRep*> added = Frame().AddToolbarButtons({second});
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(added[0]->GetHeader(), second);
  EXPECT_EQ(second->starterName, "B");
  EXPECT_EQ(second->dialogName, "Toolbar");
  EXPECT_EQ(first->builds, 2) << "the button built before is kept, not built again";
  EXPECT_EQ(built[0]->GetHeader(), first);
}

TEST_F(ToolbarTest, ACheckHeaderButtonIsTheFramesToo) {
  auto* check = new ZRKCheckHeader("C", "");
  std::vector<ZRKCmdRep*> buttons = Frame().BuildToolbar();
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(buttons[0]->GetHeader(), check);
  EXPECT_EQ(buttons[0]->GetReferenceCount(), 1u);
}

}  // namespace
}  // namespace zrktest
