#include "HeaderTexts.h"

#include "ZRKCommandHeader.h"
#include "ZRKMsgCatalog.h"

namespace zrkframe::window {

namespace {

constexpr const char* kIconFolder = "icons";

std::string Find(const ZRKString& catalogue, const std::string& key) {
  ZRKUnicodeString text;
  return ZRKMsgCatalog::FindMessage(catalogue, key.c_str(), text) ? text.ConvertToUTF8() : std::string();
}

}  // namespace

HeaderTexts TextsOf(ZRKCommandHeader& header) {
  const std::string& id = header.GetID().str();
  const ZRKString catalogue = header.GetResourceFile(0);
  HeaderTexts texts;
  texts.title = Find(catalogue, id + ".Title");
  if (texts.title.empty()) texts.title = id;
  texts.shortHelp = Find(catalogue, id + ".ShortHelp");
  // The icon's name becomes a file name only once the resource path has checked it.
  if (const std::string icon = Find(catalogue, id + ".Icon"); !icon.empty())
    texts.iconFile = ZRKMsgCatalog::FindResourceFile(kIconFolder, icon + ".svg");
  return texts;
}

}  // namespace zrkframe::window
