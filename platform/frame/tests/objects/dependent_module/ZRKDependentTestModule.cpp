// A module linked to another: loading it brings ZRKObjectsTestModule into the process, and it
// enters that module's widget factory under a name of its own.
#include "ZRKBaseUnknown.h"
#include "ZRKDictionary.h"

extern "C" ZRKBaseUnknown* ZRKTestCreateWidget();

namespace {

const unsigned char borrowedCreation =
    RegisterFunctionCreation("ZRKTestBorrowedWidget", &ZRKTestCreateWidget);

}  // namespace
