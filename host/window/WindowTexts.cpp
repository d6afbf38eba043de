/*
 * Looks texts up by key in the "ZRKFrameWindow" catalogue, falling back to the English given, and
 * fills in parameters. The overloads with parameters start from the plain lookup, so a translation
 * may move or repeat the markers.
 */
#include "WindowTexts.h"

#include "ZRKMsgCatalog.h"

namespace zrkframe::window {

QString WindowText(const char* key, const char* english) {
  ZRKUnicodeString text;
  if (!ZRKMsgCatalog::FindMessage("ZRKFrameWindow", key, text)) return QString::fromUtf8(english);
  return FromUtf8(text.ConvertToUTF8());
}

QString WindowText(const char* key, const char* english, const QString& parameter) {
  return WindowText(key, english).replace(QStringLiteral("/p1"), parameter);
}

QString WindowText(const char* key, const char* english, const QString& parameter, const QString& second) {
  // Both at once, so that a /p2 in the first parameter stays as it is.
  const QString text = WindowText(key, english);
  // With "/p1: /p2", "a/p2" and "b" give "a/p2: b"; two replacements in turn would give "ab: b".
  QString built;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QStringView marker = QStringView(text).mid(i, 3);
    if (marker == QLatin1String("/p1") || marker == QLatin1String("/p2")) {
      built += marker == QLatin1String("/p1") ? parameter : second;
      // The loop's own step adds the third character of the marker.
      i += 2;
    } else {
      built += text[i];
    }
  }
  return built;
}

// A state not listed here is shown untranslated.
QString ObjectStateText(const std::string& state) {
  if (state == "display enabled") return WindowText("State.DisplayEnabled", "display enabled");
  if (state == "display disabled") return WindowText("State.DisplayDisabled", "display disabled");
  if (state == "clipping on") return WindowText("State.ClippingOn", "clipping on");
  if (state == "clipping off") return WindowText("State.ClippingOff", "clipping off");
  return FromUtf8(state);
}

}  // namespace zrkframe::window
