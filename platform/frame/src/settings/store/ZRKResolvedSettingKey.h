// A key of a settings store resolved once (StoredValues::Resolve), which is read again with no
// lookup and no call. The store owns it and keeps it up to date.
#pragma once

#include <algorithm>
#include <vector>

struct ZRKResolvedSettingKey {
  // What the key holds now; null when nothing is stored.
  const std::vector<int>* values = nullptr;

  // Copies min(count, held) values; answers how many (0, the buffer untouched, when nothing is
  // held).
  int Read(int* buffer, int count) const {
    if (values == nullptr || count <= 0 || buffer == nullptr) return 0;
    const int copied = std::min(count, static_cast<int>(values->size()));
    // One int is what a check header reads: no call to copy it.
    if (copied == 1) {
      *buffer = values->front();
    } else {
      std::copy_n(values->begin(), copied, buffer);
    }
    return copied;
  }
};
