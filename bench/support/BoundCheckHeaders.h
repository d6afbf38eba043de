// The scene of a check-header click: N browser check headers bound to "ZRKTPSCheckHdr", each to
// a key of its own, every key stored and saved before any header binds, so that the file holds
// all N of them and a click rewrites a file of N keys.
#pragma once

#include <string>
#include <vector>

class ZRKSettingRepository;
class ZRKTPSBrowserCheckHeader;

namespace zrkbench {

std::string BoundKeyOf(int index);

// The repository with keys 0 to count - 1 stored (index % 2) and saved; null when the frame has
// no such repository.
ZRKSettingRepository* StoreBoundKeys(int count);

// count headers, header i bound to BoundKeyOf(i); the frame owns them. Empty when one failed.
std::vector<ZRKTPSBrowserCheckHeader*> BindCheckHeaders(int count);

}  // namespace zrkbench
