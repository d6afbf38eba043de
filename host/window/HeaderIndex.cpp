#include "HeaderIndex.h"

#include <QLocale>
#include <cstdlib>
#include <optional>

#include "AppIdentity.h"
#include "HeaderTexts.h"
#include "WindowTexts.h"
#include "ZRKCommandHeader.h"
#include "ZRKFrame.h"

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

}  // namespace

void HeaderIndex::Update() {
  const std::size_t listed = frame_.HeaderCount();
  const std::size_t everListed = frame_.HeadersEverListed();
  if (built_ && listed == listed_ && everListed == everListed_) return;
  // Headers come one command at a time: those constructed since are added, unless one of them
  // shadows an indexed header, which then has to go.
  const bool onlyCame = built_ && listed >= listed_ && everListed - everListed_ == listed - listed_;
  if (!onlyCame || !AddNewest(frame_.NewestHeaders(listed - listed_))) {
    headers_.clear();
    entries_.clear();
    ids_.clear();
    std::vector<ZRKCommandHeader*> newest;
    for (ZRKCommandHeader* header : frame_.Headers())
      if (ZRKCommandHeader::GetHeaderFromList(header->GetID(), 0) == header) newest.push_back(header);
    AddNewest(newest);
  }
  built_ = true;
  listed_ = listed;
  everListed_ = everListed;
}

bool HeaderIndex::AddNewest(const std::vector<ZRKCommandHeader*>& headers) {
  for (ZRKCommandHeader* header : headers)
    if (ids_.contains(header->GetID().str())) return false;
  const std::size_t first = headers_.size();
  for (ZRKCommandHeader* header : headers) {
    const host::HeaderTexts texts = host::TextsOf(*header);
    const std::string& id = header->GetID().str();
    ids_.insert(id);
    headers_.push_back({header, id, FromUtf8(texts.title), FromUtf8(texts.shortHelp), texts.iconFile});
    SearchEntry entry;
    AddText(entry, texts.title, TextWeight::Title);
    AddText(entry, id, TextWeight::Id);
    AddText(entry, texts.shortHelp, TextWeight::Help);
    entries_.push_back(std::move(entry));
  }
  if (ShowsEnglish()) return true;
  const EnglishMessages english;
  for (std::size_t i = first; i < headers_.size(); ++i) {
    const host::HeaderTexts texts = host::TextsOf(*headers_[i].header);
    if (FromUtf8(texts.title) != headers_[i].title) AddText(entries_[i], texts.title, TextWeight::Title);
    if (FromUtf8(texts.shortHelp) != headers_[i].help) AddText(entries_[i], texts.shortHelp, TextWeight::Help);
  }
  return true;
}

}  // namespace zrkframe::window
