/*
 * Stores the keys and binds the headers in two separate steps that meet only in BoundKeyOf, so
 * header i finds the value stored for index i.
 */
#include "BoundCheckHeaders.h"

#include "ZRKSettingRepository.h"
#include "ZRKTPSBrowserCheckHeader.h"

namespace zrkbench {

std::string BoundKeyOf(int index) { return "BenchKey_" + std::to_string(index); }

ZRKSettingRepository* StoreBoundKeys(int count) {
  ZRKSettingRepository* repository =
      ZRKSettingRepository::GetRepository("ZRKTPSCheckHdr", 0, ZRKSettingReadWrite, nullptr);
  if (repository == nullptr) return nullptr;
  for (int index = 0; index < count; ++index) {
    // Neighbouring keys differ: keys 0 and 2 hold 0, keys 1 and 3 hold 1.
    const int value = index % 2;
    repository->WriteSetting(BoundKeyOf(index).c_str(), &value, 1, 0);
  }
  // A failed save counts as no repository, because callers rely on the keys being in the file.
  if (FAILED(repository->SaveRepository(nullptr))) return nullptr;
  return repository;
}

std::vector<ZRKTPSBrowserCheckHeader*> BindCheckHeaders(int count) {
  std::vector<ZRKTPSBrowserCheckHeader*> headers;
  for (int index = 0; index < count; ++index) {
    auto* header = new ZRKTPSBrowserCheckHeader(ZRKString("BenchCheckHdr_" + std::to_string(index)),
                                                ZRKString(BoundKeyOf(index)), 0, 0);
    if (header == nullptr) return {};
    headers.push_back(header);
  }
  return headers;
}

}  // namespace zrkbench
