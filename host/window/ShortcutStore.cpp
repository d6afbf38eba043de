/*
 * Keeps pairs of header ID and key sequence in memory and mirrors them in a QSettings array. The
 * constructor loads them, Of looks one up, and Assign checks a change, applies it and saves it. No
 * ID and no key sequence occurs twice in the list.
 */
#include "ShortcutStore.h"

#include <QSettings>
#include <algorithm>

#include "WindowTexts.h"

namespace zrkframe::window {

namespace {

constexpr const char* kGroup = "Shortcuts";
constexpr const char* kId = "id";
constexpr const char* kKeys = "keys";

// Refuses blank IDs and those with a control character: "a b" passes, while a run of spaces or an
// ID with a line break does not.
bool IsHeaderId(const QString& id) {
  return !id.trimmed().isEmpty() &&
         std::none_of(id.begin(), id.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

}  // namespace

ShortcutStore::ShortcutStore(QSettings& settings, WindowCommandOf windowCommand, HeaderNameOf headerName,
                             QObject* parent)
    : QObject(parent),
      settings_(settings),
      windowCommand_(std::move(windowCommand)),
      headerName_(std::move(headerName)) {
  const int size = settings_.beginReadArray(QString::fromLatin1(kGroup));
  for (int i = 0; i < size; ++i) {
    settings_.setArrayIndex(i);
    const QString id = settings_.value(QString::fromLatin1(kId)).toString();
    // Portable text reads the same on every platform and in every language; Save writes the same
    // form.
    const QKeySequence keys = QKeySequence::fromString(settings_.value(QString::fromLatin1(kKeys)).toString(),
                                                       QKeySequence::PortableText);
    if (!IsHeaderId(id) || keys.isEmpty()) continue;
    // The first entry wins. If A and B are both stored with Ctrl+K, B is left out.
    const bool taken = std::any_of(shortcuts_.begin(), shortcuts_.end(), [&](const auto& shortcut) {
      return shortcut.first == id.toStdString() || shortcut.second == keys;
    });
    if (!taken) shortcuts_.emplace_back(id.toStdString(), keys);
  }
  settings_.endArray();
}

QKeySequence ShortcutStore::Of(const std::string& id) const {
  for (const auto& [holder, keys] : shortcuts_)
    if (holder == id) return keys;
  return {};
}

// An empty sequence skips the checks and removes the shortcut. An error text means the list is as
// it was before.
QString ShortcutStore::Assign(const std::string& id, const QKeySequence& keys) {
  if (!keys.isEmpty()) {
    const QString shown = keys.toString(QKeySequence::NativeText);
    if (const QString command = windowCommand_(keys); !command.isEmpty())
      return WindowText("Shortcut.TakenByWindow", "/p1 already runs the window's command \"/p2\".", shown,
                        command);
    for (const auto& [holder, held] : shortcuts_)
      if (held == keys && holder != id)
        return WindowText("Shortcut.TakenByHeader", "/p1 is already the shortcut of /p2.", shown,
                          headerName_(holder));
  }
  const auto before = shortcuts_;
  // Removing before adding keeps one entry per ID.
  std::erase_if(shortcuts_, [&](const auto& shortcut) { return shortcut.first == id; });
  if (!keys.isEmpty()) shortcuts_.emplace_back(id, keys);
  if (QString failure = Save(); !failure.isEmpty()) {
    shortcuts_ = before;
    // The settings object already holds the new list, so the old one is written over it. The first
    // failure is the one reported.
    Save();
    return failure;
  }
  // Emitted after a successful save, so listeners see the new list in Of.
  emit changed();
  return {};
}

QString ShortcutStore::Save() {
  // Settings without a file keep nothing.
  if (settings_.fileName().isEmpty())
    return WindowText("Shortcut.NoFile", "The shortcuts cannot be kept: the window has no settings file.");
  // The old array goes first: when three shortcuts become two, the third would otherwise stay
  // behind in the settings.
  settings_.remove(QString::fromLatin1(kGroup));
  settings_.beginWriteArray(QString::fromLatin1(kGroup), int(shortcuts_.size()));
  for (std::size_t i = 0; i < shortcuts_.size(); ++i) {
    settings_.setArrayIndex(int(i));
    settings_.setValue(QString::fromLatin1(kId), FromUtf8(shortcuts_[i].first));
    settings_.setValue(QString::fromLatin1(kKeys), shortcuts_[i].second.toString(QKeySequence::PortableText));
  }
  settings_.endArray();
  // Writes now instead of later, so that status tells whether the file could be written.
  settings_.sync();
  if (settings_.status() == QSettings::NoError) return {};
  return WindowText("Shortcut.NotSaved", "The shortcuts could not be saved in /p1.", settings_.fileName());
}

}  // namespace zrkframe::window
