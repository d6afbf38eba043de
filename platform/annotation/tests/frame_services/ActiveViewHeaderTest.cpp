#include "AnnotationTest.h"
#include "ZRKCheckHeader.h"
#include "ZRKCommandHeader.h"
#include "ZRKTPSActiveViewHeader.h"

#include <gtest/gtest.h>

namespace {

using zrktest::AnnotationTest;

using ActiveViewHeaderTest = AnnotationTest;

TEST_F(ActiveViewHeaderTest, IsACheckHeaderListedUnderItsID) {
  auto* header = new ZRKTPSActiveViewHeader("ZRKTPSSavedActiveViewHdr");
  EXPECT_EQ(ZRKCommandHeader::GetHeaderFromList("ZRKTPSSavedActiveViewHdr", 0), header);
  EXPECT_STREQ(header->IsA(), "ZRKTPSActiveViewHeader");
  EXPECT_TRUE(header->IsAKindOf("ZRKTPSActiveViewHeader"));
  EXPECT_TRUE(header->IsAKindOf("ZRKCheckHeader"));
  EXPECT_EQ(ZRKSysDynamicCast<ZRKCheckHeader>(header), header);
  EXPECT_EQ(ZRKTPSActiveViewHeader::MetaObject()->GetParent(), ZRKCheckHeader::MetaObject());
}

TEST_F(ActiveViewHeaderTest, ChecksAsAnyCheckHeader) {
  auto* header = new ZRKTPSActiveViewHeader("ZRKTPSSavedActiveViewHdr");
  EXPECT_EQ(header->IsChecked(), 0);
  // The second argument is 0 in this call and 1 in the next, and the state follows the first
  // argument both times.
  header->SetCheck(1, 0);
  EXPECT_EQ(header->IsChecked(), 1);
  header->SetCheck(0, 1);
  EXPECT_EQ(header->IsChecked(), 0);
}

}  // namespace
