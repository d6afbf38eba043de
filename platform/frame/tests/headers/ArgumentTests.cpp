// Header argument sets, their iterators and the boxes they hold.
#include "FrameTestFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace zrktest {
namespace {

using ArgumentTest = FrameTest;

// An argument set is filled by ID and read back only through an iterator, whose First and Next
// return a failing HRESULT when there is nothing more. This helper walks it that way and keeps ID
// and value pairs in the order delivered, with plain pointers, so the values must outlive the
// result. The tests use it to check order and ownership, and then check that boxes give their
// value only to the matching type.
std::vector<std::pair<std::string, ZRKBaseUnknown*>> Walk(ZRKAfrCommandHeaderArgsIterator& iterator) {
  std::vector<std::pair<std::string, ZRKBaseUnknown*>> seen;
  for (HRESULT more = iterator.First(); SUCCEEDED(more); more = iterator.Next())
    seen.emplace_back(iterator.GetID().str(), iterator.GetValue());
  return seen;
}

TEST_F(ArgumentTest, ReplaceModeOverwritesInPlaceAndNewIdsGoLast) {
  auto* arguments = new ZRKAfrCommandHeaderArgs;
  auto* one = new ZRKBoxingOfint(1);
  auto* two = new ZRKBoxingOfint(2);
  auto* name = new ZRKBoxingOfZRKString("name");
  EXPECT_EQ(arguments->Set("A", one, ZRKAfrArgumentReplace), S_OK);
  EXPECT_EQ(arguments->Set("B", name, ZRKAfrArgumentReplace), S_OK);
  // The ID is known, so the value changes where it stands: the walk gives A with two and then B,
  // not B first.
  EXPECT_EQ(arguments->Set("A", two, ZRKAfrArgumentReplace), S_OK);
  EXPECT_EQ(arguments->Set("C", nullptr, ZRKAfrArgumentReplace), E_INVALIDARG);
  EXPECT_EQ(one->GetReferenceCount(), 1u);  // the replaced value was released
  // One reference is the test's and one the set's.
  EXPECT_EQ(two->GetReferenceCount(), 2u);

  ZRKAfrCommandHeaderArgsIterator* iterator = arguments->CreateIterator();
  arguments->Release();  // the iterator keeps the set alive
  using Seen = std::vector<std::pair<std::string, ZRKBaseUnknown*>>;
  EXPECT_EQ(Walk(*iterator), (Seen{{"A", two}, {"B", name}}));
  // After the end the iterator stays there: Next keeps failing, the value is null and the ID
  // empty.
  EXPECT_LT(iterator->Next(), 0);
  EXPECT_EQ(iterator->GetValue(), nullptr);
  EXPECT_EQ(iterator->GetID(), ZRKString(""));
  iterator->Release();
  // The casts give the three boxes one common type, which the braced list needs.
  for (ZRKBaseUnknown* box : {static_cast<ZRKBaseUnknown*>(one), static_cast<ZRKBaseUnknown*>(two),
                              static_cast<ZRKBaseUnknown*>(name)})
    box->Release();
}

TEST_F(ArgumentTest, AnEmptySetDeliversNothing) {
  auto* arguments = new ZRKAfrCommandHeaderArgs;
  ZRKAfrCommandHeaderArgsIterator* iterator = arguments->CreateIterator();
  EXPECT_LT(iterator->First(), 0);
  EXPECT_LT(iterator->Next(), 0);
  EXPECT_EQ(iterator->GetValue(), nullptr);
  iterator->Release();
  arguments->Release();
}

TEST_F(ArgumentTest, UnboxingAnswersOnlyForItsOwnType) {
  auto* number = new ZRKBoxingOfint(42);
  auto* text = new ZRKBoxingOfZRKString("forty-two");
  // Both outputs start with a value no box holds, so a refused unboxing that wrote to them would
  // be noticed.
  int value = -1;
  ZRKString string = "untouched";
  EXPECT_EQ(ZRKBoxingOfint::Unbox(text, value), E_INVALIDARG);
  EXPECT_EQ(ZRKBoxingOfZRKString::Unbox(number, string), E_INVALIDARG);
  EXPECT_EQ(ZRKBoxingOfint::Unbox(nullptr, value), E_INVALIDARG);
  EXPECT_EQ(value, -1);
  EXPECT_EQ(string, ZRKString("untouched"));
  EXPECT_EQ(ZRKBoxingOfint::Unbox(number, value), S_OK);
  EXPECT_EQ(ZRKBoxingOfZRKString::Unbox(text, string), S_OK);
  EXPECT_EQ(value, 42);
  EXPECT_EQ(string, ZRKString("forty-two"));
  number->Release();
  text->Release();
}

}  // namespace
}  // namespace zrktest
