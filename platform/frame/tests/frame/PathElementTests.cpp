// Paths of objects: the walk from the leaf towards the root, copies, and the search by interface.
#include "FrameTestFixture.h"

#include <vector>

namespace zrktest {
namespace {

// Answers one interface of its own besides those of every object.
constexpr IID IID_TestMarked = {0x1A2B3C4D, 0x0001, 0x0002, {0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80}};

class Element : public ZRKBaseUnknown {
 public:
  explicit Element(bool marked) : marked_(marked) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (marked_ && iid == IID_TestMarked) {
      AddRef();
      *out = this;
      return S_OK;
    }
    return ZRKBaseUnknown::QueryInterface(iid, out);
  }

 private:
  bool marked_;
};

class PathElementTest : public FrameTest {
 protected:
  void SetUp() override {
    for (bool marked : {true, false, true, false}) elements_.push_back(new Element(marked));
  }
  void TearDown() override {
    for (Element* element : elements_) element->Release();
  }

  std::vector<ZRKBaseUnknown*> RootFirst() const { return {elements_.begin(), elements_.end()}; }

  std::vector<Element*> elements_;  // root, marked; then unmarked, marked, unmarked leaf
};

TEST_F(PathElementTest, AWalkGoesFromTheLeafToTheRootAndACopyWalksOnItsOwn) {
  ZRKPathElement path(RootFirst());
  EXPECT_EQ(path.GetSize(), 4);
  EXPECT_EQ(path.NextFatherElement(), nullptr);  // no walk started
  path.InitToLeafElement();
  EXPECT_EQ(path.NextFatherElement(), elements_[3]);
  EXPECT_EQ(path.NextFatherElement(), elements_[2]);

  ZRKPathElement copy(path);
  copy.InitToLeafElement();
  EXPECT_EQ(copy.NextFatherElement(), elements_[3]);
  EXPECT_EQ(path.NextFatherElement(), elements_[1]);
  EXPECT_EQ(path.NextFatherElement(), elements_[0]);
  EXPECT_EQ(path.NextFatherElement(), nullptr);
  EXPECT_EQ(path[0], elements_[0]);
  EXPECT_EQ(path[4], nullptr);
  EXPECT_EQ(elements_[0]->GetReferenceCount(), 3u);  // ours, the path's and the copy's
}

TEST_F(PathElementTest, SearchGivesTheElementNearestTheLeafThatAnswers) {
  ZRKPathElement path(RootFirst());
  void* found = path.Search(IID_TestMarked);
  EXPECT_EQ(found, static_cast<IUnknown*>(elements_[2]));
  EXPECT_EQ(elements_[2]->GetReferenceCount(), 3u);  // the caller got one
  static_cast<IUnknown*>(found)->Release();

  ZRKPathElement unmarked({elements_[1], elements_[3]});
  EXPECT_EQ(unmarked.Search(IID_TestMarked), nullptr);
  EXPECT_EQ(ZRKPathElement().Search(IID_TestMarked), nullptr);
}

TEST_F(PathElementTest, AnEditorKeepsACopyOfItsPath) {
  auto* editor = new ZRKFrmEditor("Part1");
  {
    ZRKPathElement path(RootFirst());
    editor->SetCurrentPath(path);
  }
  ZRKPathElement copy(editor->GetCurrentPath());
  copy.InitToLeafElement();
  EXPECT_EQ(copy.NextFatherElement(), elements_[3]);
  editor->Release();
  EXPECT_EQ(elements_[3]->GetReferenceCount(), 2u);  // ours and the copy's
}

}  // namespace
}  // namespace zrktest
