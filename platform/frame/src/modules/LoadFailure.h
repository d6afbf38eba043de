// What a module author reads when a module file is there but does not load: which file was
// found and what it lacks, in words rather than in the dynamic linker's.
#pragma once

#include <string>

namespace zrkframe {

// Why path is no module file, or empty when it is a regular file; "" also when it does not exist
// (errno tells), so the caller looks further.
std::string WhyNotAModuleFile(const std::string& path, bool& exists);
// What dlopen's reason (dlerror) means for the module file path.
std::string DescribeLoadFailure(const std::string& path, const char* reason);

}  // namespace zrkframe
