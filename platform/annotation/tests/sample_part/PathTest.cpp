#include "AnnotationTest.h"
#include "ZRKDfuPathElementToolbox.h"
#include "ZRKFrmEditor.h"
#include "ZRKIGWMCapture.h"
#include "ZRKIGWMSet.h"
#include "ZRKMathTransformation.h"
#include "ZRKPathElement.h"
#include "ZRKSampleAnnotatedPart.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using zrktest::AnnotationTest;

struct PathCase {
  const char* leaf;
  std::vector<const char*> elements;  // root first
};

// Covers paths of one, two and three elements: the part itself, a set, and an object inside a set.
const PathCase kPaths[] = {
    {"Bracket", {"Bracket"}},
    {"Rear annotations", {"Bracket", "Rear annotations"}},
    {"Front capture", {"Bracket", "Front annotations", "Front capture"}},
    {"Rear capture", {"Bracket", "Rear annotations", "Rear capture"}},
    {"Front view", {"Bracket", "Front annotations", "Front view"}},
    {"Hole 12H7", {"Bracket", "Rear annotations", "Hole 12H7"}},
};

// Must be given the same part that produced the path, because the comparison is by address. The
// pointers from Find are not released.
std::vector<ZRKBaseUnknown*> Expected(const ZRKSampleAnnotatedPart& part, const PathCase& path) {
  std::vector<ZRKBaseUnknown*> objects;
  for (const char* name : path.elements) objects.push_back(part.Find(name));
  return objects;
}

std::vector<ZRKBaseUnknown*> ElementsOf(const ZRKPathElement& path) {
  std::vector<ZRKBaseUnknown*> elements;
  for (int i = 0; i < path.GetSize(); ++i) elements.push_back(path[i]);
  return elements;
}

using SamplePartPathTest = AnnotationTest;

TEST_F(SamplePartPathTest, LeadsFromThePartThroughTheSetToTheObject) {
  ZRKSampleAnnotatedPart part;
  for (const auto& expected : kPaths) {
    ZRKPathElement* path = part.PathTo(expected.leaf);
    ASSERT_NE(path, nullptr) << expected.leaf;
    EXPECT_EQ(ElementsOf(*path), Expected(part, expected)) << expected.leaf;
    path->Release();
  }
  // An unknown name gives null rather than a path that stops at the part.
  EXPECT_EQ(part.PathTo("Nowhere"), nullptr);
}

TEST_F(SamplePartPathTest, APathToACaptureHoldsBothTheSetAndTheCapture) {
  ZRKSampleAnnotatedPart part;
  ZRKPathElement* path = part.PathTo("Section capture");
  // Search returns a reference that Adopt takes over without adding another, so the handle alone
  // gives it back.
  auto set = ZRKIGWMSet_var::Adopt(path->Search<ZRKIGWMSet>());
  auto capture = ZRKIGWMCapture_var::Adopt(path->Search<ZRKIGWMCapture>());
  // The set and the capture are used after this, held only by their own handles and the part.
  path->Release();
  ASSERT_TRUE(set && capture);
  EXPECT_EQ(set->GetSetName(), ZRKString("Front annotations"));
  EXPECT_EQ(capture->GetCaptureName(), ZRKString("Section capture"));
}

TEST_F(SamplePartPathTest, AnEditorOpensOnThePartWithThePathToTheObject) {
  ZRKSampleAnnotatedPart part;
  for (const auto& expected : kPaths) {
    ZRKFrmEditor* editor = part.OpenEditor(expected.leaf);
    ASSERT_NE(editor, nullptr) << expected.leaf;
    // The document bears the name of the part, whichever object the editor was opened for.
    EXPECT_EQ(editor->GetDocumentName(), ZRKString("Bracket"));
    EXPECT_EQ(ElementsOf(editor->GetCurrentPath()), Expected(part, expected)) << expected.leaf;
    editor->Release();
  }
  EXPECT_EQ(part.OpenEditor("Nowhere"), nullptr);
}

TEST_F(SamplePartPathTest, PathsAndEditorsOutliveThePart) {
  ZRKPathElement* path = nullptr;
  ZRKFrmEditor* editor = nullptr;
  {
    ZRKSampleAnnotatedPart part;
    path = part.PathTo("Front capture");
    editor = part.OpenEditor("Rear view");
  }
  auto capture = ZRKIGWMCapture_var::Adopt(path->Search<ZRKIGWMCapture>());
  ASSERT_TRUE(capture);
  EXPECT_EQ(capture->GetCaptureName(), ZRKString("Front capture"));
  // Three elements: the part, its rear set and the rear view.
  EXPECT_EQ(editor->GetCurrentPath().GetSize(), 3);
  capture.Clear();
  path->Release();
  editor->Release();
}

// An object of no annotated part, to root a path elsewhere.
class Elsewhere final : public ZRKBaseUnknown {
 private:
  // Private, so an instance has to be created with new and ended with Release.
  ~Elsewhere() override = default;
};

using PartToContextTest = AnnotationTest;

TEST_F(PartToContextTest, PathsOfTheSamplePartGetItsPlacement) {
  ZRKSampleAnnotatedPart part;
  for (const char* leaf : {"Bracket", "Front annotations", "Rear capture"}) {
    ZRKPathElement* path = part.PathTo(leaf);
    ZRKMathTransformation transformation;
    EXPECT_EQ(ZRKDfuPathElementToolbox::GetMechPartToContextTransfo(path, transformation), S_OK);
    EXPECT_FALSE(transformation.IsIdentity()) << leaf;
    // The sample part is shifted by 25 along the third axis and not rotated, so the matrix must
    // equal that of a default transformation.
    const auto expected = std::array<double, 3>{0.0, 0.0, 25.0};
    EXPECT_EQ(transformation.GetTranslation(), expected) << leaf;
    EXPECT_EQ(transformation.GetMatrix(), ZRKMathTransformation().GetMatrix()) << leaf;
    path->Release();
  }
}

TEST_F(PartToContextTest, OtherPathsGetTheIdentity) {
  auto* elsewhere = new Elsewhere;
  // Its root is not a sample part, which is what makes the toolbox fall back to the identity.
  ZRKPathElement* rootedElsewhere = new ZRKPathElement(std::vector<ZRKBaseUnknown*>{elsewhere});
  ZRKPathElement* empty = new ZRKPathElement();
  const ZRKMathTransformation moved({1, 0, 0, 0, 1, 0, 0, 0, 1}, {5, 5, 5});
  for (ZRKPathElement* path : {rootedElsewhere, empty}) {
    // Starts from a real move, so the identity seen afterwards must have been written by the call
    // and not simply left over.
    ZRKMathTransformation transformation = moved;
    EXPECT_EQ(ZRKDfuPathElementToolbox::GetMechPartToContextTransfo(path, transformation), S_OK);
    EXPECT_TRUE(transformation.IsIdentity());
    path->Release();
  }
  elsewhere->Release();
}

TEST_F(PartToContextTest, ANullPathIsRefusedAndTheTransformationKept) {
  const ZRKMathTransformation moved({1, 0, 0, 0, 1, 0, 0, 0, 1}, {5, 5, 5});
  ZRKMathTransformation transformation = moved;
  EXPECT_EQ(ZRKDfuPathElementToolbox::GetMechPartToContextTransfo(nullptr, transformation), E_INVALIDARG);
  // Unlike a path without a placement, a null path must not reset the output to the identity.
  EXPECT_EQ(transformation, moved);
}

TEST(MathTransformationTest, DefaultIsTheIdentityAndAnyMoveIsNot) {
  EXPECT_TRUE(ZRKMathTransformation().IsIdentity());
  EXPECT_FALSE(ZRKMathTransformation({1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 1}).IsIdentity());
  // A quarter turn without translation: a test of the translation alone would wrongly take this
  // for the identity.
  EXPECT_FALSE(ZRKMathTransformation({0, -1, 0, 1, 0, 0, 0, 0, 1}, {0, 0, 0}).IsIdentity());
}

}  // namespace
