#include "HeaderIndex.h"

#include <QLocale>
#include <cstdlib>
#include <optional>

#include "AppIdentity.h"
#include "HeaderStateFollower.h"
#include "HeaderTexts.h"
#include "WindowTexts.h"
#include "ZRKCommandHeader.h"
#include "ZRKFrame.h"
#include "ZRKFrmContext.h"
#include "ZRKHeaderStateNotification.h"

namespace zrkframe::window {

namespace {

// The catalogues answer in the language the environment names, read at each look-up; the
// English texts are what they answer with no language named.
class EnglishMessages {
 public:
  EnglishMessages() {
    if (const char* all = std::getenv("LC_ALL")) saved_ = all;
    setenv("LC_ALL", "C", 1);
  }
  ~EnglishMessages() {
    if (saved_)
      setenv("LC_ALL", saved_->c_str(), 1);
    else
      unsetenv("LC_ALL");
  }
  EnglishMessages(const EnglishMessages&) = delete;
  EnglishMessages& operator=(const EnglishMessages&) = delete;

 private:
  std::optional<std::string> saved_;
};

bool ShowsEnglish() { return MessageLocale().language() == QLocale::English; }

void AddText(SearchEntry& entry, const std::string& text, TextWeight weight) {
  if (!text.empty()) entry.push_back({PrepareSearchText(FromUtf8(text)), weight});
}

// A header is of a workbench when the current one's build step listed it: the frame destroys
// what a workbench built before another becomes current, so no other workbench's header is alive.
std::string CurrentWorkbench() {
  const ZRKFrmContext* context = ZRKFrmContext::GetContext();
  return context ? context->GetWorkbenchName().str() : std::string();
}

}  // namespace

HeaderIndex::HeaderIndex(ZRKFrame& frame)
    : frame_(frame),
      follower_(HeaderStateFollower::Follow(
          frame, [this](ZRKCommandHeader& header, unsigned int changes) { Note(header, changes); })) {}

HeaderIndex::~HeaderIndex() {
  if (follower_) follower_->Release();
}

void HeaderIndex::Note(ZRKCommandHeader& header, unsigned int changes) {
  // A header listed is in its constructor still: it is only noted.
  if (changes & ZRKHeaderListed) listed_.push_back(&header);
  // The index keeps no view of a gone header's ID.
  if (changes & ZRKHeaderGone) {
    std::erase(listed_, &header);
    if (ids_.erase(header.GetID().str()) > 0) rebuild_ = true;
  }
}

const std::string& IndexedHeader::Id() const { return header->GetID().str(); }

void HeaderIndex::Update() {
  // Without its subscription it cannot know what changed: it reads the list each time.
  if (rebuild_ || !follower_ || !AddNewest(listed_)) Rebuild();
  listed_.clear();
  rebuild_ = false;
}

void HeaderIndex::Rebuild() {
  headers_.clear();
  entries_.clear();
  ids_.clear();
  AddNewest(frame_.Headers());
}

bool HeaderIndex::AddNewest(const std::vector<ZRKCommandHeader*>& headers) {
  std::vector<ZRKCommandHeader*> newest;
  for (ZRKCommandHeader* header : headers) {
    if (ZRKCommandHeader::GetHeaderFromList(header->GetID(), 0) != header) continue;
    if (ids_.contains(header->GetID().str())) return false;
    newest.push_back(header);
  }
  if (newest.empty()) return true;
  const std::size_t first = headers_.size();
  const std::vector<ZRKCommandHeader*> built = frame_.WorkbenchHeaders();
  const std::unordered_set<ZRKCommandHeader*> ofWorkbench(built.begin(), built.end());
  const QString workbench = FromUtf8(CurrentWorkbench());
  for (ZRKCommandHeader* header : newest) {
    const HeaderTexts texts = TextsOf(*header);
    const std::string& id = header->GetID().str();
    ids_.insert(id);
    headers_.push_back({header, FromUtf8(texts.title), FromUtf8(texts.shortHelp), texts.iconFile,
                        ofWorkbench.contains(header) ? workbench : QString()});
    SearchEntry entry;
    AddText(entry, texts.title, TextWeight::Title);
    // A header without a title shows its ID in its place, and is found by it as by a title.
    if (texts.title != id) AddText(entry, id, TextWeight::Id);
    AddText(entry, texts.shortHelp, TextWeight::Help);
    entries_.push_back(std::move(entry));
  }
  if (ShowsEnglish()) return true;
  const EnglishMessages english;
  for (std::size_t i = first; i < headers_.size(); ++i) {
    const HeaderTexts texts = TextsOf(*headers_[i].header);
    if (FromUtf8(texts.title) != headers_[i].title) AddText(entries_[i], texts.title, TextWeight::Title);
    if (FromUtf8(texts.shortHelp) != headers_[i].help)
      AddText(entries_[i], texts.shortHelp, TextWeight::Help);
  }
  return true;
}

}  // namespace zrkframe::window
