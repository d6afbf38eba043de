// What a module author reads when a module file is there but does not load: which file was
// found and what it lacks, in words rather than in the dynamic linker's.
#pragma once

#include <string>

namespace zrkframe {

// Why path is no module file (a folder, a FIFO ...); empty when it is a regular file or does not
// exist, which exists tells apart, so that the caller looks in the next folder.
std::string WhyNotAModuleFile(const std::string& path, bool& exists);
// What dlopen's reason (dlerror) means for the module file path.
std::string DescribeLoadFailure(const std::string& path, const char* reason);

}  // namespace zrkframe
