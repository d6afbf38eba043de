// The arguments of a command header: named boxed values, handed to the command that the header
// starts.
#pragma once

#include "ZRKBaseUnknown.h"
#include "ZRKFrameExport.h"
#include "ZRKString.h"

#include <string>
#include <utility>
#include <vector>

// How an argument is set; the module sets every argument with 0.
enum ZRKAfrArgumentMode {
  ZRKAfrArgumentReplace = 0,
};

class ZRKAfrCommandHeaderArgsIterator;

class ZRK_FRAME_API ZRKAfrCommandHeaderArgs : public ZRKBaseUnknown {
 public:
  ZRKAfrCommandHeaderArgs();

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

  // Sets id to value (the set takes a reference of its own). Replace mode overwrites an earlier
  // value of the same id in place; a new id goes at the end.
  virtual HRESULT Set(const ZRKString& id, ZRKBaseUnknown* value, ZRKAfrArgumentMode mode);
  // A new iterator over the arguments in their order, with one reference for the caller; null
  // when the allocation fails.
  virtual ZRKAfrCommandHeaderArgsIterator* CreateIterator();
  // How many arguments are set.
  int Count() const;
  // Sets every argument of source, in its order, in replace mode.
  void SetAll(const ZRKAfrCommandHeaderArgs& source);

 protected:
  ~ZRKAfrCommandHeaderArgs() override;

 private:
  friend class ZRKAfrCommandHeaderArgsIterator;
  std::vector<std::pair<ZRKString, ZRKBaseUnknown*>> arguments_;
};

// Walks an argument set in its order.
class ZRK_FRAME_API ZRKAfrCommandHeaderArgsIterator : public ZRKBaseUnknown {
 public:
  // Holds a reference on arguments (null: an empty walk).
  explicit ZRKAfrCommandHeaderArgsIterator(ZRKAfrCommandHeaderArgs* arguments);

  ZRKMetaClass* GetMetaObject() const override;
  static ZRKMetaClass* MetaObject();

  // At least 0 while an argument is delivered, negative past the last.
  HRESULT First();
  // As First, for the argument after the one delivered last.
  HRESULT Next();
  // Of the argument delivered last.
  ZRKString GetID() const;
  // Borrowed: the value stays owned by the argument set.
  ZRKBaseUnknown* GetValue() const;

 protected:
  ~ZRKAfrCommandHeaderArgsIterator() override;

 private:
  ZRKAfrCommandHeaderArgs* arguments_;
  int position_ = -1;
};

// While a header's StartCommand creates its command: the arguments of that header, plus
// "ZRKAfrCheckState" for a header with check behaviour. At any other time: null. Borrowed.
ZRK_FRAME_API ZRKAfrCommandHeaderArgs* ZRKAfrGetArguments();
