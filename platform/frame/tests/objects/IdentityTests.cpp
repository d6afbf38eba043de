/*
 * Checks how the objects of the Animal, Dog and Puppy chain answer for their class: by name, by
 * meta-class pointer and through ZRKSysDynamicCast. It also pins down the meta-classes behind
 * those answers, which fct_RetrieveMetaObject finds or makes by name, along with their class ids
 * and the text form of a GUID. Tests that count objects or meta-classes compare with a number
 * taken earlier, since the allocator's counters belong to the whole process.
 */
#include "RowName.h"
#include "TestObjects.h"
#include "ZRKGuid.h"

#include <string>

namespace zrktest {
namespace {

using IdentityTest = ObjectModelTest;

// The three numbers are compared with EXPECT_EQ, so a yes has to be exactly 1, not just nonzero.
struct KindRow {
  const char* name;
  const char* className;
  int animal, dog, puppy;
};

class KindTest : public IdentityTest, public ::testing::WithParamInterface<KindRow> {};

// The destructors of the chain are not public, so the objects end through Release, which drops the
// one reference a new object starts with.
TEST_P(KindTest, FollowsTheDeclaredChain) {
  ZRKBaseUnknown* animal = new Animal;
  ZRKBaseUnknown* dog = new Dog;
  ZRKBaseUnknown* puppy = new Puppy;
  EXPECT_EQ(animal->IsAKindOf(GetParam().className), GetParam().animal);
  EXPECT_EQ(dog->IsAKindOf(GetParam().className), GetParam().dog);
  EXPECT_EQ(puppy->IsAKindOf(GetParam().className), GetParam().puppy);
  animal->Release();
  dog->Release();
  puppy->Release();
}

// The Dog row reads 0, 1, 1: an Animal stands above Dog in the chain and a Puppy below it. A null
// name matches no kind at all.
INSTANTIATE_TEST_SUITE_P(
    Rows, KindTest,
    ::testing::Values(KindRow{"Root", "ZRKBaseUnknown", 1, 1, 1}, KindRow{"Animal", "ZRKTestAnimal", 1, 1, 1},
                      KindRow{"Dog", "ZRKTestDog", 0, 1, 1}, KindRow{"Puppy", "ZRKTestPuppy", 0, 0, 1},
                      KindRow{"Unrelated", "ZRKTestCat", 0, 0, 0}, KindRow{"Null", nullptr, 0, 0, 0}),
    RowName());

TEST_F(IdentityTest, MetaClassesFollowTheDeclaredChain) {
  ZRKBaseUnknown* puppy = new Puppy;
  EXPECT_STREQ(puppy->IsA(), "ZRKTestPuppy");
  EXPECT_EQ(Puppy::MetaObject()->IsAKindOf(Animal::MetaObject()), 1);
  EXPECT_EQ(Animal::MetaObject()->IsAKindOf(Puppy::MetaObject()), 0);
  // The cast gives the null its pointer type, so this asks the question in its meta-class form.
  EXPECT_EQ(Animal::MetaObject()->IsAKindOf(static_cast<const ZRKMetaClass*>(nullptr)), 0);
  puppy->Release();
}

TEST_F(IdentityTest, DynamicCastAcceptsDescendantsAndRefusesTheRest) {
  ZRKBaseUnknown* animal = new Animal;
  ZRKBaseUnknown* puppy = new Puppy;
  EXPECT_EQ(ZRKSysDynamicCast<Dog>(puppy), puppy);
  EXPECT_EQ(ZRKSysDynamicCast<Puppy>(puppy), puppy);
  EXPECT_EQ(ZRKSysDynamicCast<ZRKBaseUnknown>(animal), animal);
  EXPECT_EQ(ZRKSysDynamicCast<Dog>(animal), nullptr);
  EXPECT_EQ(ZRKSysDynamicCast<Dog>(nullptr), nullptr);
  // A null second argument is refused just as a null object is.
  EXPECT_EQ(ZRKSysDynamicCast(puppy, nullptr), nullptr);
  // A cast hands back the same pointer without taking a reference, so two successful casts of
  // puppy leave its count at 1.
  EXPECT_EQ(puppy->GetReferenceCount(), 1u);
  animal->Release();
  puppy->Release();
  EXPECT_EQ(LiveSinceStart(), 0);
}

TEST_F(IdentityTest, OneMetaClassPerNameMadeOnTheFirstCall) {
  // Fetched before the counters are read, because this call may itself make the meta-classes of
  // Dog and its parents, and the difference of 1 below would then be too large.
  ZRKMetaClass* const parent = Dog::MetaObject();
  const long liveObjects = ZRKObjectAllocator::LiveObjects();
  const long liveMetaClasses = ZRKObjectAllocator::LiveMetaClasses();
  ZRKMetaClass* made =
      fct_RetrieveMetaObject("ZRKTestKept", ZRKTypeOfClassTie, parent, "NullText", "ZRKTestFramework");
  ASSERT_NE(made, nullptr);
  // Everything but the name differs here. The name alone decides, and the checks below show that
  // the values of the first call stay.
  ZRKMetaClass* again = fct_RetrieveMetaObject("ZRKTestKept", ZRKTypeOfClassInterface, nullptr, "", "Other");
  EXPECT_EQ(again, made);
  EXPECT_EQ(ZRKObjectAllocator::LiveMetaClasses() - liveMetaClasses, 1);
  EXPECT_EQ(ZRKObjectAllocator::LiveObjects(), liveObjects) << "a meta-class is not a live object";

  EXPECT_STREQ(made->GetClassName(), "ZRKTestKept");
  EXPECT_EQ(made->GetParent(), parent);
  EXPECT_EQ(made->GetImplementation(), nullptr);
  EXPECT_EQ(made->GetTypeOfClass(), ZRKTypeOfClassTie);
  EXPECT_STREQ(made->GetNullLiteral(), "NullText");
  EXPECT_STREQ(made->GetFWname(), "ZRKTestFramework");
  EXPECT_EQ(fct_RetrieveMetaObject(nullptr, ZRKTypeOfClassImplementation, nullptr, "", ""), nullptr);
}

TEST_F(IdentityTest, MetaClassKeepsItsOwnCopiesOfNames) {
  std::string name = "ZRKTestCopied";
  std::string framework = "ZRKTestFramework";
  ZRKMetaClass meta(nullptr, name.c_str(), nullptr, Animal::MetaObject(), ZRKTypeOfClassInterface);
  meta.SetFWname(framework.c_str());
  // Overwrites the characters at the same length, so a meta-class that had kept the pointers would
  // now read a row of x.
  name.assign(name.size(), 'x');
  framework.assign(framework.size(), 'x');
  EXPECT_STREQ(meta.GetClassName(), "ZRKTestCopied");
  EXPECT_STREQ(meta.GetFWname(), "ZRKTestFramework");
  EXPECT_EQ(meta.GetImplementation(), Animal::MetaObject());
  // No null literal was set, and it reads as empty text rather than as a null pointer.
  EXPECT_STREQ(meta.GetNullLiteral(), "");
}

// Class ids come from the names alone, so these hold in every run and on every machine.
TEST_F(IdentityTest, ClassIdsAreDerivedFromNamesTheSameInEveryRun) {
  EXPECT_EQ(ZRKGuidToString(Animal::MetaObject()->GetClassId()), "{69C56C44-855B-85D6-A7F7-F529CEB81C46}");
  // Made directly with no parent, yet its id equals the one of Animal, which has a parent.
  ZRKMetaClass sameName(nullptr, "ZRKTestAnimal", nullptr, nullptr, ZRKTypeOfClassImplementation);
  EXPECT_EQ(sameName.GetClassId(), Animal::MetaObject()->GetClassId());
  EXPECT_FALSE(Dog::MetaObject()->GetClassId() == Animal::MetaObject()->GetClassId());

  const GUID given = {0x01234567, 0x89AB, 0xCDEF, {1, 2, 3, 4, 5, 6, 7, 8}};
  // An id passed in takes the place of the one derived from the name.
  ZRKMetaClass withId(&given, "ZRKTestGivenId", nullptr, nullptr, ZRKTypeOfClassInterface);
  EXPECT_EQ(withId.GetClassId(), given);
  EXPECT_EQ(ZRKBaseUnknown::MetaObject()->GetClassId(), CLSID_ZRKBaseUnknown);
  EXPECT_EQ(ZRKBaseUnknown::ClassId(), CLSID_ZRKBaseUnknown);
}

TEST(GuidText, RoundTripsTheBracedFormInEitherCase) {
  const GUID services = {0xECAE4C79, 0xF967, 0x41BC, {0xA6, 0xF3, 0x7B, 0x70, 0xB0, 0x59, 0xE2, 0x33}};
  EXPECT_EQ(ZRKGuidToString(services), "{ECAE4C79-F967-41BC-A6F3-7B70B059E233}");
  EXPECT_EQ(ZRKGuidFromString("{ECAE4C79-F967-41BC-A6F3-7B70B059E233}"), services);
  EXPECT_EQ(ZRKGuidFromString("{ecae4c79-f967-41bc-a6f3-7b70b059e233}"), services);
  // Equal ids must have equal hashes, or an unordered container keyed by GUID would miss its
  // entries.
  EXPECT_EQ(std::hash<GUID>{}(services), std::hash<GUID>{}(*ZRKGuidFromString(ZRKGuidToString(services))));
}

TEST(GuidText, RefusesAnythingElse) {
  // Each text breaks one rule. The one with the moved hyphen still has the right length of 38
  // characters, so checking length and digits alone would let it through.
  for (const char* text :
       {"", "{}", "ECAE4C79-F967-41BC-A6F3-7B70B059E233", "{ECAE4C79-F967-41BC-A6F3-7B70B059E23}",
        "{ECAE4C79-F967-41BC-A6F3-7B70B059E2333}", "{ECAE4C79F967-41BC-A6F3-7B70B059E2-33}",
        "{ECAE4C79-F967-41BC-A6F3-7B70B059E23G}", "(ECAE4C79-F967-41BC-A6F3-7B70B059E233)"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ZRKGuidFromString(text).has_value());
  }
}

}  // namespace
}  // namespace zrktest
