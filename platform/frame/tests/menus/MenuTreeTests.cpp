// Menu trees: order, insertion after a named item, titles, kinds, and ownership of children.
#include "FrameTestFixture.h"

#include <string>
#include <vector>

namespace zrktest {
namespace {

constexpr int kPersistence = 2;

// Follows the sibling links from the first child, so the names come in menu order. Only direct
// children are listed, and a container without any gives an empty list.
std::vector<std::string> Names(const ZRKCmdContainer& container) {
  std::vector<std::string> names;
  for (ZRKCmdAccess* child = container.GetChild(); child; child = child->GetNext())
    names.push_back(child->GetName().str());
  return names;
}

using MenuTreeTest = FrameTest;
using NameList = std::vector<std::string>;

TEST_F(MenuTreeTest, ChildrenKeepTheirOrderAndGoAfterANamedReference) {
  auto* menu = new ZRKCmdContainer("Menu", kPersistence);
  EXPECT_EQ(menu->GetChild(), nullptr);
  // Without a reference name a child goes to the end.
  menu->AddChild(new ZRKCmdStarter("A", kPersistence), nullptr);
  menu->AddChild(new ZRKCmdStarter("B", kPersistence), nullptr);
  // Goes directly behind "A" and so before "B", which was added earlier: A, Sep, B.
  menu->AddChild(new ZRKCmdSeparator("Sep", kPersistence), "A");
  // An unknown reference is no error: the item is appended, after "B". The next one then names the
  // last item, which must work like any other position.
  menu->AddChild(new ZRKCmdStarter("Last", kPersistence), "NoSuchItem");
  menu->AddChild(new ZRKCmdStarter("AfterLast", kPersistence), "Last");
  // A null child is ignored, so the list below still has five names.
  menu->AddChild(nullptr, nullptr);
  EXPECT_EQ(Names(*menu), (NameList{"A", "Sep", "B", "Last", "AfterLast"}));
  for (ZRKCmdAccess* child = menu->GetChild(); child; child = child->GetNext()) {
    EXPECT_EQ(child->GetParent(), menu);
    EXPECT_EQ(child->GetAccessPersistence(), kPersistence);
  }
  menu->Release();
}

TEST_F(MenuTreeTest, SubmenusKeepTheirTitlesAndItemsAnswerTheirKinds) {
  auto* menu = new ZRKCmdContainer("Menu", kPersistence);
  auto* submenu = new ZRKCmdContainer("Sub", kPersistence);
  submenu->SetTitle("Display", 0);
  menu->AddChild(new ZRKCmdSeparator("Sep", kPersistence), nullptr);
  menu->AddChild(submenu, nullptr);
  // The submenu is filled after it joined the menu. The menu holds the same object, not a copy, so
  // the new item is visible through it.
  submenu->AddChild(new ZRKCmdStarter("Show", kPersistence), nullptr);

  ZRKCmdAccess* separator = menu->GetChild();
  ZRKCmdAccess* sub = separator->GetNext();
  ASSERT_EQ(sub, submenu);
  EXPECT_EQ(sub->GetTitle(), ZRKUnicodeString("Display"));
  EXPECT_EQ(Names(*submenu), (NameList{"Show"}));
  EXPECT_EQ(sub->GetNext(), nullptr);
  struct Kind {
    ZRKCmdAccess* item;
    const char* kind;
    bool is;
  };
  // The cases cover an item's own class, an ancestor and an unrelated sibling class. IsAKindOf
  // answers an int, so it is compared with 0 before it meets the bool.
  for (const Kind& k :
       {Kind{separator, "ZRKCmdSeparator", true}, Kind{separator, "ZRKCmdAccess", true},
        Kind{separator, "ZRKCmdStarter", false}, Kind{sub, "ZRKCmdContainer", true},
        Kind{sub, "ZRKCmdSeparator", false}, Kind{submenu->GetChild(), "ZRKCmdStarter", true}})
    EXPECT_EQ(k.item->IsAKindOf(k.kind) != 0, k.is) << k.item->IsA() << " as " << k.kind;
  menu->Release();  // the whole tree goes with it; the fixture checks that nothing is left
}

}  // namespace
}  // namespace zrktest
