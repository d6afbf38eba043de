// The listed headers as the command palette finds them: the newest header under each ID, with
// its title and help in the user's language and in English, ready for searching. Headers
// constructed since are added; it is made again only when headers went or one shadows another.
#pragma once

#include <QString>
#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

#include "HeaderSearch.h"

class ZRKCommandHeader;
class ZRKFrame;

namespace zrkframe::window {

struct IndexedHeader {
  ZRKCommandHeader* header;
  std::string id;
  QString title;  // in the user's language
  QString help;
  std::string iconFile;
};

class HeaderIndex {
 public:
  explicit HeaderIndex(ZRKFrame& frame) : frame_(frame) {}

  // Follows the headers constructed or destroyed since the last call.
  void Update();
  const std::vector<IndexedHeader>& Headers() const { return headers_; }
  const std::vector<SearchEntry>& Entries() const { return entries_; }

 private:
  // Adds headers, the newest under their IDs; false, and nothing added, when one's ID is indexed.
  bool AddNewest(const std::vector<ZRKCommandHeader*>& headers);

  ZRKFrame& frame_;
  std::vector<IndexedHeader> headers_;
  std::vector<SearchEntry> entries_;
  std::unordered_set<std::string> ids_;
  bool built_ = false;
  std::size_t listed_ = 0;
  std::size_t everListed_ = 0;
};

}  // namespace zrkframe::window
