// The header list: lookup by ID, shadowing, removal on delete, and what shutdown destroys.
#include "TestCommands.h"
#include "ZRKBaseUnknown_var.h"
#include "ZRKFrmEditor.h"

#include <string>
#include <vector>

namespace zrkframetest {
namespace {

using Headers = std::vector<ZRKCommandHeader*>;

ZRKCommandHeader* Find(const char* id) { return ZRKCommandHeader::GetHeaderFromList(id, 0); }

// Runs a probe while it is destroyed, to see what the frame still offers then.
class ProbedHeader : public ZRKCommandHeader {
 public:
  // The base constructor enters the header in the current frame's list, so a test can create one
  // without keeping the pointer.
  ProbedHeader(const char* id, std::function<void(ProbedHeader&)> probe)
      : ZRKCommandHeader(id, "", "", nullptr, 1), probe_(std::move(probe)) {}

 protected:
  // This body runs before the base destructor, so the probe can still read the ID and other base
  // state of the header it is given.
  ~ProbedHeader() override { probe_(*this); }

 private:
  std::function<void(ProbedHeader&)> probe_;
};

using HeaderListTest = CommandTest;

TEST_F(HeaderListTest, TheNewestUnderAnIdShadowsOlderOnesUntilItIsDeleted) {
  ZRKCommandHeader* oldest = NewHeader("X");
  ZRKCommandHeader* middle = NewHeader("X");
  ZRKCommandHeader* other = NewHeader("Y");
  ZRKCommandHeader* newest = NewHeader("X");
  EXPECT_EQ(Find("X"), newest);
  EXPECT_EQ(Find("Y"), other);
  EXPECT_EQ(Find("Z"), nullptr);
  EXPECT_EQ(Frame().Headers(), (Headers{oldest, middle, other, newest}));

  // Deleting a header that is already shadowed must not change the lookup. Only when the newest
  // goes does the search fall back, here straight to the oldest, and the order of those left stays
  // the same.
  middle->Release();
  EXPECT_EQ(Find("X"), newest);
  EXPECT_EQ(Frame().Headers(), (Headers{oldest, other, newest}));
  newest->Release();
  EXPECT_EQ(Find("X"), oldest);
  oldest->Release();
  EXPECT_EQ(Find("X"), nullptr);
  EXPECT_EQ(Frame().Headers(), (Headers{other}));
}

TEST_F(HeaderListTest, ClonesAndHeadersMadeWithoutAFrameAreNotListed) {
  ZRKCommandHeader* listed = NewHeader("X");
  // A clone is not listed although a frame is current, so no shutdown will destroy it and the test
  // must release it itself.
  ZRKCommandHeader* clone = listed->Clone();
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(Find("X"), listed);
  EXPECT_EQ(Frame().Headers(), (Headers{listed}));
  clone->Release();

  Frame().Shutdown();
  EXPECT_EQ(ZRKFrame::Current(), nullptr);
  // With no current frame there is no list to enter, so the creator holds the only reference and
  // has to release it.
  ZRKCommandHeader* orphan = NewHeader("X");
  EXPECT_EQ(Find("X"), nullptr);
  orphan->Release();
}

TEST_F(HeaderListTest, ShutdownDestroysHeadersNewestFirstWhileTheFrameStillAnswers) {
  ZRKFrmEditor* editor = new ZRKFrmEditor("Part1");
  Frame().SetCurrentEditor(editor);
  // The frame keeps a reference of its own, so giving up this one leaves the editor current. The
  // probes below compare against its address.
  editor->Release();
  std::vector<std::string> destroyed;
  std::vector<bool> olderStillListed;
  std::vector<bool> editorStillCurrent;
  auto probe = [&](ProbedHeader& header) {
    destroyed.push_back(header.GetID().str());
    olderStillListed.push_back(Find("first") != nullptr);
    editorStillCurrent.push_back(ZRKFrmEditor::GetCurrentEditor() == editor);
  };
  // The pointers can be dropped because the frame owns listed headers and destroys them in
  // Shutdown.
  new ProbedHeader("first", probe);
  new ProbedHeader("second", probe);
  new ProbedHeader("third", probe);

  Frame().Shutdown();
  EXPECT_EQ(destroyed, (std::vector<std::string>{"third", "second", "first"}));
  // The last value is false because a header has already left the list when its destructor runs:
  // while "first" is destroyed, looking it up finds nothing. For "third" and "second" it is still
  // there.
  EXPECT_EQ(olderStillListed, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(editorStillCurrent, (std::vector<bool>{true, true, true}));
}

TEST_F(HeaderListTest, AHeaderReferencedElsewhereOutlivesShutdownUnlisted) {
  ZRKCommandHeader* kept = NewHeader("X");
  // This makes two references, the frame's and the test's. Shutdown drops only the frame's, which
  // leaves the count of 1 checked below.
  kept->AddRef();
  Frame().Shutdown();
  EXPECT_EQ(kept->GetReferenceCount(), 1u);
  EXPECT_EQ(kept->GetID(), ZRKString("X"));
  kept->Release();
}

// What a header tells of its frame, in the life of a header that outlives it: the frame that was
// current at its construction decides, not whichever frame is current when it is asked.
TEST_F(HeaderListTest, AHeaderTellsWhetherItOutlivedItsFrame) {
  using Handle = ZRKInterfaceHandle<ZRKCommandHeader>;
  // Adopt takes over a reference without adding one. A listed header's existing reference belongs
  // to the frame, so the handle needs another, or both would release the same one.
  const auto keep = [](ZRKCommandHeader* listed) {
    listed->AddRef();
    return Handle::Adopt(listed);
  };
  const Handle listed = keep(NewHeader("X"));
  const Handle clone = Handle::Adopt(listed->Clone());
  ASSERT_TRUE(clone);
  EXPECT_FALSE(listed->OutlivedItsFrame());
  EXPECT_FALSE(clone->OutlivedItsFrame());

  {
    // A later frame is current for a while; the first one still runs.
    ZRKFrame later(SettingsFolder());
    const Handle made = keep(NewHeader("Y"));
    EXPECT_FALSE(listed->OutlivedItsFrame());
    EXPECT_FALSE(made->OutlivedItsFrame());
    // Each header follows its own frame: the one made under the later frame now answers true,
    // while the older header, whose frame still runs, keeps answering false.
    later.Shutdown();
    EXPECT_TRUE(made->OutlivedItsFrame());
    EXPECT_FALSE(listed->OutlivedItsFrame());
  }

  ShutDownFrame();
  EXPECT_TRUE(listed->OutlivedItsFrame());
  EXPECT_TRUE(clone->OutlivedItsFrame());
  // No AddRef is needed here, unlike in keep, because without a frame the new header's single
  // reference belongs to the caller.
  const Handle orphan = Handle::Adopt(NewHeader("Z"));
  EXPECT_TRUE(orphan->OutlivedItsFrame()) << "made with no frame";

  StartFrame();
  EXPECT_TRUE(listed->OutlivedItsFrame()) << "a new frame is not the header's";
  // A clone belongs to the frame current when it is cloned, not to its source's. So it answers
  // false although its source has outlived the first frame.
  const Handle cloneInNewFrame = Handle::Adopt(listed->Clone());
  ASSERT_TRUE(cloneInNewFrame);
  EXPECT_FALSE(cloneInNewFrame->OutlivedItsFrame());
}

}  // namespace
}  // namespace zrkframetest
