// Contextual-menu contributions: after what is in the menu, lowest order first, only for objects
// of their kind and only while their header is listed; the clicked object kept for the command.
#include "FrameTestFixture.h"

#include "ZRKBaseUnknown.h"
#include "ZRKCommandHeader.h"
#include "ZRKContextMenuContribution.h"

#include <string>
#include <vector>

namespace zrktest {
namespace {

constexpr int kPersistence = 2;
constexpr IID kPlateInterface = {
    0x1D0C5E71, 0x33A2, 0x4C0B, {0x9E, 0x41, 0x6B, 0x2F, 0x80, 0x11, 0xC4, 0x07}};

// An object of the kind the contributions are for.
class Plate : public ZRKBaseUnknown {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (iid != kPlateInterface) return ZRKBaseUnknown::QueryInterface(iid, out);
    AddRef();
    *out = static_cast<IUnknown*>(this);
    return S_OK;
  }
};

// Made in this order; the menu shows them by order, equal orders as made.
const ZRKContextMenuContribution late("Late", kPlateInterface, "PlateLateHdr", 200);
const ZRKContextMenuContribution early("Early", kPlateInterface, "PlateEarlyHdr", 100);
const ZRKContextMenuContribution alsoEarly("AlsoEarly", kPlateInterface, "PlateAlsoEarlyHdr", 100);
const ZRKContextMenuContribution unlisted("Unlisted", kPlateInterface, "PlateUnlistedHdr", 0);

std::vector<std::string> Names(const ZRKCmdContainer& menu) {
  std::vector<std::string> names;
  for (const ZRKCmdAccess* child = menu.GetChild(); child; child = child->GetNext())
    names.push_back(child->GetName().str());
  return names;
}

class ContributionTest : public FrameTest {
 protected:
  ContributionTest() {
    for (const char* id : {"PlateLateHdr", "PlateEarlyHdr", "PlateAlsoEarlyHdr"})
      new ZRKCommandHeader(id, "", "", nullptr, 1);
    menu_->AddChild(new ZRKCmdStarter("ServicesEntry", kPersistence), nullptr);
  }
  ~ContributionTest() override {
    menu_->Release();
    plate_->Release();
  }

  ZRKCmdContainer* menu_ = new ZRKCmdContainer("ContextMenu", kPersistence);
  Plate* plate_ = new Plate;
};

TEST_F(ContributionTest, GoAfterTheMenuByOrderForObjectsOfTheirKindWithTheirHeaderListed) {
  const auto added = ZRKContextMenuExtension::Fill(menu_, plate_);
  EXPECT_EQ(Names(*menu_), (std::vector<std::string>{"ServicesEntry", "ZRKContributionsSep", "PlateEarlyHdr",
                                                     "PlateAlsoEarlyHdr", "PlateLateHdr"}));
  ASSERT_EQ(added.size(), 3u);
  EXPECT_EQ(added[0].name, "Early");
  EXPECT_EQ(added[0].module, "");
  EXPECT_EQ(ZRKContextMenuExtension::MenuObject(), plate_);
}

TEST_F(ContributionTest, AnObjectOfAnotherKindGetsNothingAndAMenuEndingInASeparatorNoOther) {
  auto* other = new ZRKBaseUnknown;
  EXPECT_TRUE(ZRKContextMenuExtension::Fill(menu_, other).empty());
  EXPECT_EQ(Names(*menu_), (std::vector<std::string>{"ServicesEntry"}));
  other->Release();

  menu_->AddChild(new ZRKCmdSeparator("ServicesSep", kPersistence), nullptr);
  ZRKContextMenuExtension::Fill(menu_, plate_);
  EXPECT_EQ(Names(*menu_)[2], "PlateEarlyHdr");
}

// The frame holds the clicked object until the next menu or its shutdown; the fixture finds no
// object left alive at the end.
TEST_F(ContributionTest, TheMenuObjectIsHeldUntilTheNextMenuOrShutdown) {
  ZRKContextMenuExtension::Fill(menu_, plate_);
  auto* second = new Plate;
  ZRKContextMenuExtension::Fill(menu_, second);
  EXPECT_EQ(ZRKContextMenuExtension::MenuObject(), second);
  second->Release();
  ShutDownFrame();
  EXPECT_EQ(ZRKContextMenuExtension::MenuObject(), nullptr);
}

}  // namespace
}  // namespace zrktest
