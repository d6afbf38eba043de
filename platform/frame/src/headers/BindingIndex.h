// The bindings of a header list's headers, by repository and key (ZRKSettingBinding.h). The list
// adds a header's binding when it declares one while listed, and removes it when the header
// leaves the list, so that the index never holds a header that is gone.
#pragma once

#include "ZRKSettingBinding.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zrkframe {

class BindingIndex {
 public:
  void Add(ZRKCommandHeader* header, const ZRKSettingBinding* binding);
  void Remove(ZRKCommandHeader* header, const ZRKSettingBinding* binding);

  const ZRKRepositoryBindings* Of(bool preferences, std::string_view repository) const;
  std::vector<ZRKBoundRepository> Repositories() const;

 private:
  struct ByKind {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const std::pair<bool, A>& a, const std::pair<bool, B>& b) const {
      return a.first != b.first ? a.first < b.first : std::string_view(a.second) < std::string_view(b.second);
    }
  };
  std::map<std::pair<bool, std::string>, ZRKRepositoryBindings, ByKind> repositories_;
};

}  // namespace zrkframe
