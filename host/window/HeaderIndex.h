// The listed headers as the command palette finds them: the newest header under each ID, with
// its title and help in the user's language and in English, ready for searching, and the
// workbench it belongs to. It follows the frame's header lifecycle: the window brings it up to
// date after each action, so that the headers an action listed are indexed with the buttons it
// adds for them, and the palette opens over an index that is current rather than index ten
// thousand headers while the user waits. It is made again only when an indexed header went or a
// new one shadows an indexed one.
#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "HeaderSearch.h"

class ZRKCommandHeader;
class ZRKFrame;

namespace zrkframe::window {

struct IndexedHeader {
  ZRKCommandHeader* header;
  QString title;  // in the user's language
  QString help;
  std::string iconFile;
  QString workbench;  // the one whose build step listed it; empty for none

  // The header's own: whoever reads the index brings it up to date first, so that every header
  // in it is alive.
  const std::string& Id() const;
};

class HeaderStateFollower;

class HeaderIndex {
 public:
  explicit HeaderIndex(ZRKFrame& frame);
  ~HeaderIndex();
  HeaderIndex(const HeaderIndex&) = delete;
  HeaderIndex& operator=(const HeaderIndex&) = delete;

  // Takes in the headers listed and gone since the last call.
  void Update();
  const std::vector<IndexedHeader>& Headers() const { return headers_; }
  const std::vector<SearchEntry>& Entries() const { return entries_; }

 private:
  void Note(ZRKCommandHeader& header, unsigned int changes);
  // Adds headers, the newest under their IDs; false, and nothing added, when one's ID is indexed.
  bool AddNewest(const std::vector<ZRKCommandHeader*>& headers);
  void Rebuild();

  ZRKFrame& frame_;
  HeaderStateFollower* follower_;  // one reference
  std::vector<IndexedHeader> headers_;
  std::vector<SearchEntry> entries_;
  std::unordered_set<std::string_view> ids_;  // the indexed headers' own IDs
  std::vector<ZRKCommandHeader*> listed_;     // since the last Update
  bool rebuild_ = true;                       // nothing indexed yet, or an indexed header went
};

}  // namespace zrkframe::window
