// Small classes of the object model, shared by the tests of this folder: a chain of three kinds
// that counts its constructions and destructions, and a log fixture.
#pragma once

#include "LogReader.h"
#include "ZRKBaseUnknown.h"
#include "ZRKMetaClass.h"
#include "ZRKObjectAllocator.h"
#include "ZRKSysLog.h"

#include <gtest/gtest.h>

#include <string>

namespace zrktest {

struct Counts {
  int constructed = 0;
  int destroyed = 0;
};

inline Counts counts;

// ZRKTestAnimal <- ZRKTestDog <- ZRKTestPuppy, by declared parents.
class Animal : public ZRKBaseUnknown {
 public:
  Animal() { ++counts.constructed; }
  static ZRKMetaClass* MetaObject() {
    return fct_RetrieveMetaObject("ZRKTestAnimal", ZRKTypeOfClassImplementation, ZRKBaseUnknown::MetaObject(),
                                  nullptr, nullptr);
  }
  ZRKMetaClass* GetMetaObject() const override { return MetaObject(); }

 protected:
  ~Animal() override { ++counts.destroyed; }
};

class Dog : public Animal {
 public:
  static ZRKMetaClass* MetaObject() {
    return fct_RetrieveMetaObject("ZRKTestDog", ZRKTypeOfClassImplementation, Animal::MetaObject(), nullptr,
                                  nullptr);
  }
  ZRKMetaClass* GetMetaObject() const override { return MetaObject(); }

 protected:
  ~Dog() override = default;
};

class Puppy : public Dog {
 public:
  static ZRKMetaClass* MetaObject() {
    return fct_RetrieveMetaObject("ZRKTestPuppy", ZRKTypeOfClassImplementation, Dog::MetaObject(), nullptr,
                                  nullptr);
  }
  ZRKMetaClass* GetMetaObject() const override { return MetaObject(); }

 private:
  ~Puppy() override = default;
};

// Fresh counts and log for every test; the live-object count of a test sees only the objects it
// makes.
class ObjectModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    counts = {};
    ZRKSysLog::Clear();
    ZRKSysLog::SetEcho(false);
    liveAtStart_ = ZRKObjectAllocator::LiveObjects();
  }
  void TearDown() override {
    ZRKObjectAllocator::FailNextAllocations(0);
    ZRKSysLog::SetEcho(true);
  }

  long LiveSinceStart() const { return ZRKObjectAllocator::LiveObjects() - liveAtStart_; }

 private:
  long liveAtStart_ = 0;
};

}  // namespace zrktest
