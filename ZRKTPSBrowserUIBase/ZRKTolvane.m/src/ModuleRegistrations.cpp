// The module's one static initialiser. The language orders static initialisers within a file but
// not across files, so the load sequence is written here, once, and holds however the sources
// are named or linked.
#include "ModuleEntries.h"

namespace {

[[maybe_unused]] const bool registered = [] {
  zrktolvane::EnterCheckPreferenceCommand();
  zrktolvane::EnterBrowserHeaderServices();
  zrktolvane::EnterAnnotationInterfaces();
  return true;
}();

}  // namespace
