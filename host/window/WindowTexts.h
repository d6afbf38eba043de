// The window's own texts (menus, docks, dialogs), from the catalogue "ZRKFrameWindow" in the
// user's language; the English text stands in for a key the catalogue lacks.
#pragma once

#include <QString>
#include <string>

namespace zrkframe::window {

QString WindowText(const char* key, const char* english);
// The same with /p1 in the text standing for parameter.
QString WindowText(const char* key, const char* english, const QString& parameter);
// And /p2 for second.
QString WindowText(const char* key, const char* english, const QString& parameter, const QString& second);

// An object's state as the browser shows it ("display enabled", "clipping on" ...).
QString ObjectStateText(const std::string& state);

// The UTF-8 bytes of the frame and the module as a QString.
inline QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace zrkframe::window
