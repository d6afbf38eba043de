// What a header keeps: settings, availability, showing, identity, arguments and clones.
#include "TestCommands.h"
#include "ZRKAfrCommandHeaderArgs.h"
#include "ZRKBoxingOfint.h"
#include "ZRKCheckHeader.h"

#include <string>
#include <vector>

namespace zrktest {
namespace {

using HeaderStateTest = CommandTest;

TEST_F(HeaderStateTest, AvailabilityIsKeptPerModeAndUnavailabilityUntilMadeAvailable) {
  ZRKCommandHeader* header = NewHeader("X");
  EXPECT_EQ(header->GetVisibility(), 1);
  EXPECT_EQ(header->GetRepeatability(), 1);
  // Each mode is a single bit. The value 12 combines 4 and 8, both available, yet it reads as
  // unavailable because it is not a mode itself.
  for (unsigned int mode : {4u, 8u, 16u, 32u})
    EXPECT_EQ(header->GetAvailability(mode), ZRKFrmAvailable) << mode;
  EXPECT_EQ(header->GetAvailability(12u), ZRKFrmUnavailable);

  header->SetAvailability(8, ZRKFrmUnavailable);
  header->SetAvailability(12, ZRKFrmUnavailable);  // not one mode: ignored
  EXPECT_EQ(header->GetAvailability(4), ZRKFrmAvailable);
  EXPECT_EQ(header->GetAvailability(8), ZRKFrmUnavailable);
  EXPECT_EQ(header->GetAvailability(16), ZRKFrmAvailable);

  EXPECT_FALSE(header->IsUnavailable());
  header->BecomeUnavailable();
  EXPECT_TRUE(header->IsUnavailable());
  // Setting a mode to unavailable does not lift the general unavailability. Making a mode
  // available does, as the next call shows.
  header->SetAvailability(32, ZRKFrmUnavailable);
  EXPECT_TRUE(header->IsUnavailable());
  header->SetAvailability(32, ZRKFrmAvailable);
  EXPECT_FALSE(header->IsUnavailable());

  // The last constructor argument is 0 here and 1 in NewHeader. It decides whether the modes start
  // out available, as the check of mode 16 shows.
  ZRKCommandHeader* withheld = new ZRKCommandHeader("Y", "", "", nullptr, 0);
  EXPECT_EQ(withheld->GetAvailability(16), ZRKFrmUnavailable);
}

// Both hooks log and then call the base version, which does the actual change of state. Without
// the base calls IsShown would not follow Show and Hide. The log is held by reference, so it must
// exist whenever a hook runs.
class ShowLoggingHeader : public ZRKCommandHeader {
 public:
  explicit ShowLoggingHeader(std::vector<std::string>& log)
      : ZRKCommandHeader("X", "", "", nullptr, 1), log_(log) {}

 protected:
  void DoShow() override {
    log_.push_back("DoShow");
    ZRKCommandHeader::DoShow();
  }
  void DoHide() override {
    log_.push_back("DoHide");
    ZRKCommandHeader::DoHide();
  }

 private:
  std::vector<std::string>& log_;
};

TEST_F(HeaderStateTest, ShowAndHideGoThroughTheVirtualHooks) {
  std::vector<std::string> log;
  ZRKCommandHeader* header = new ShowLoggingHeader(log);
  EXPECT_FALSE(header->IsShown());
  header->Show();
  EXPECT_TRUE(header->IsShown());
  header->Hide();
  EXPECT_FALSE(header->IsShown());
  EXPECT_EQ(log, (std::vector<std::string>{"DoShow", "DoHide"}));
}

TEST_F(HeaderStateTest, IdentityAndResourceFileOfTheFramesHeaderClasses) {
  ZRKCommandHeader* command = NewHeader("X");
  ZRKCheckHeader* check = new ZRKCheckHeader("Y", "");
  // Negative, zero and larger levels all give the same answer, the name of the header's own class,
  // so the level has no influence for these classes.
  for (int level : {-3, 0, 1, 7}) {
    EXPECT_EQ(command->GetResourceFile(level), ZRKString("ZRKCommandHeader")) << level;
    EXPECT_EQ(check->GetResourceFile(level), ZRKString("ZRKCheckHeader")) << level;
  }
  EXPECT_STREQ(command->GetFW(), "ZRKFrame");
  EXPECT_STREQ(command->IsA(), "ZRKCommandHeader");
  EXPECT_STREQ(check->IsA(), "ZRKCheckHeader");
  // Kinds are asked by class name and follow the ancestors upward only: a check header is also a
  // command header, but a plain command header is not a check header.
  EXPECT_TRUE(check->IsAKindOf("ZRKCommandHeader"));
  EXPECT_TRUE(check->IsAKindOf("ZRKEventSubscriber"));
  EXPECT_FALSE(command->IsAKindOf("ZRKCheckHeader"));
  EXPECT_STREQ(check->GetMetaObject()->GetFWname(), "ZRKFrame");
  EXPECT_EQ(check->GetModule(), ZRKString(""));
}

TEST_F(HeaderStateTest, GetArgsHandsOutAReferenceOnTheHeadersOwnSet) {
  ZRKCommandHeader* header = NewHeader("X");
  ZRKAfrCommandHeaderArgs* first = header->GetArgs();
  ZRKAfrCommandHeaderArgs* second = header->GetArgs();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  // One reference is the header's own and two come from the two GetArgs calls. Each caller must
  // therefore release what it got, or the set outlives the header.
  EXPECT_EQ(first->GetReferenceCount(), 3u);
  first->Release();
  second->Release();
}

TEST_F(HeaderStateTest, ACloneCopiesTheHeaderAndBelongsToItsCaller) {
  int argument = 0;
  ZRKCommandHeader* source = new ZRKCommandHeader("X", "SomeModule", kRecordingCommand, &argument, 1);
  // The values set here differ from those NewHeader's headers start with, such as visibility and
  // repeatability 1, so a clone that was merely constructed anew would fail the checks below.
  source->SetCmdState(3);
  source->SetBehavior(ZRKAfrHeaderCheck);
  source->SetVisibility(0);
  source->SetRepeatability(0);
  source->SetAvailability(16, ZRKFrmUnavailable);
  source->BecomeUnavailable();
  ZRKAfrCommandHeaderArgs* arguments = source->GetArgs();
  ZRKBoxingOfint* boxed = new ZRKBoxingOfint(5);
  arguments->Set("Count", boxed, ZRKAfrArgumentReplace);
  // The set holds its own reference to the value, so the test can give up the one from new and
  // still use the pointer further down.
  boxed->Release();

  ZRKCommandHeader* clone = source->Clone();
  ASSERT_NE(clone, nullptr);
  EXPECT_STREQ(clone->IsA(), "ZRKCommandHeader");
  EXPECT_EQ(clone->GetID(), ZRKString("X"));
  EXPECT_EQ(clone->GetModule(), ZRKString("SomeModule"));
  EXPECT_EQ(clone->GetCommandClass(), ZRKString(kRecordingCommand));
  // The argument is copied as a bare address, so source and clone refer to the same int.
  EXPECT_EQ(clone->GetArgument(), &argument);
  EXPECT_EQ(clone->GetCmdState(), 3);
  EXPECT_EQ(clone->GetBehavior(), ZRKAfrHeaderCheck);
  EXPECT_EQ(clone->GetVisibility(), 0);
  EXPECT_EQ(clone->GetRepeatability(), 0);
  EXPECT_EQ(clone->GetAvailability(16), ZRKFrmUnavailable);
  // Mode 8 was left alone in the source. Together with mode 16 this shows that availability is
  // copied mode by mode.
  EXPECT_EQ(clone->GetAvailability(8), ZRKFrmAvailable);
  EXPECT_TRUE(clone->IsUnavailable());
  EXPECT_EQ(clone->GetReferenceCount(), 1u);

  // Its own set, with the same values: changing one leaves the other alone.
  ZRKAfrCommandHeaderArgs* cloneArguments = clone->GetArgs();
  EXPECT_NE(cloneArguments, arguments);
  ASSERT_EQ(cloneArguments->Count(), 1);
  ZRKAfrCommandHeaderArgsIterator* iterator = cloneArguments->CreateIterator();
  // The iterator has to be placed on an entry before its ID and value are read. A result below 0
  // would mean that there is none.
  ASSERT_GE(iterator->First(), 0);
  EXPECT_EQ(iterator->GetID(), ZRKString("Count"));
  // The same pointer comes back: the clone has its own set, but the boxed values in it are shared,
  // not copied.
  EXPECT_EQ(iterator->GetValue(), boxed);
  iterator->Release();
  arguments->Set("Other", boxed, ZRKAfrArgumentReplace);
  EXPECT_EQ(cloneArguments->Count(), 1);
  cloneArguments->Release();
  arguments->Release();
  clone->Release();
}

TEST_F(HeaderStateTest, ACheckHeaderCloneKeepsItsCheckState) {
  ZRKCheckHeader* source = new ZRKCheckHeader("X", "");
  source->SetCheck(1, 0);
  ZRKCommandHeader* clone = source->Clone();
  ASSERT_NE(clone, nullptr);
  // Clone returns the base type, so the cast proves that the copy really is a check header and was
  // not cut down to its base. Only the clone itself is released afterwards.
  auto* checkClone = ZRKSysDynamicCast<ZRKCheckHeader>(clone);
  ASSERT_NE(checkClone, nullptr);
  EXPECT_EQ(checkClone->IsChecked(), 1);
  clone->Release();
}

TEST_F(HeaderStateTest, FailedAllocationsGiveNull) {
  ZRKCommandHeader* header = NewHeader("X");
  // The failure applies to one allocation only and has to be armed again before the next call. The
  // last GetArgs succeeds, so a failed attempt leaves the header usable and the set is made on a
  // later request.
  ZRKObjectAllocator::FailNextAllocations(1);
  EXPECT_EQ(header->Clone(), nullptr);
  ZRKObjectAllocator::FailNextAllocations(1);
  EXPECT_EQ(header->GetArgs(), nullptr);
  ZRKAfrCommandHeaderArgs* arguments = header->GetArgs();
  ASSERT_NE(arguments, nullptr);
  arguments->Release();
}

}  // namespace
}  // namespace zrktest
