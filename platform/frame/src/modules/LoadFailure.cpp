/*
 * Turns a module file's failure to load into a sentence for its author. One function checks the
 * path with stat before dlopen is tried, the other reads the dlerror text afterwards. That text is
 * recognised by its wording alone, and a text that matches neither known phrase is passed on as it
 * stands.
 */
#include "modules/LoadFailure.h"

#include <cxxabi.h>
#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace zrkframe {

namespace {

// The C++ name of a mangled symbol; the symbol itself when it is none.
std::string Demangled(const std::string& symbol) {
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, hence free as the deleter.
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? std::string(name.get()) : symbol;
}

}  // namespace

std::string WhyNotAModuleFile(const std::string& path, bool& exists) {
  struct stat status {};
  // stat follows symbolic links, so a link to a regular file passes. Any failure of stat, not just
  // a missing file, counts as not existing.
  exists = stat(path.c_str(), &status) == 0;
  if (!exists || S_ISREG(status.st_mode)) return {};
  // Opening a FIFO would wait for a writer, and a folder or a device is no library either.
  if (S_ISDIR(status.st_mode)) return path + " is a folder, not a library";
  if (S_ISFIFO(status.st_mode)) return path + " is a FIFO, not a library";
  return path + " is not a regular file";
}

std::string DescribeLoadFailure(const std::string& path, const char* reason) {
  const std::string text = reason ? reason : "";
  constexpr std::string_view kCannotOpen = ": cannot open shared object file";
  constexpr std::string_view kUndefined = "undefined symbol: ";
  if (const std::size_t cannot = text.find(kCannotOpen); cannot != std::string::npos) {
    const std::string needed = text.substr(0, cannot);
    // When the linker names path itself, no dependency is missing, so the text falls through to
    // the general message.
    if (needed != path)
      return path + " was found, but it needs " + needed +
             ", which is in none of the folders the dynamic linker searches (its RUNPATH, LD_LIBRARY_PATH, the "
             "system's)";
  }
  if (const std::size_t undefined = text.find(kUndefined); undefined != std::string::npos) {
    std::string symbol = text.substr(undefined + kUndefined.size());
    // Cuts what follows the name: "_Z3foov (x)" becomes "_Z3foov", which is shown as "foo()".
    if (const std::size_t end = symbol.find_first_of(" \t("); end != std::string::npos) symbol.resize(end);
    return path + " was found, but it uses " + Demangled(symbol) +
           ", which none of the libraries it is linked with defines";
  }
  return path + " was found, but cannot be loaded: " + (text.empty() ? "dlopen failed" : text);
}

}  // namespace zrkframe
