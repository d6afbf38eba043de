// The keys a user gives headers, kept in the window's settings under "Shortcuts" as a list of
// (header ID, keys) pairs, so that an ID is never read as a path of groups. One key sequence
// runs at most one thing: a sequence that another header or one of the window's own commands
// holds is refused, naming it.
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QSettings;

namespace zrkframe::window {

class ShortcutStore : public QObject {
  Q_OBJECT

 public:
  // What holds keys among the window's own commands, by name; empty when none does.
  using WindowCommandOf = std::function<QString(const QKeySequence& keys)>;
  // How a header is named to the user in a refusal.
  using HeaderNameOf = std::function<QString(const std::string& id)>;

  // Reads what settings holds; entries with a blank ID, a control character, unreadable keys
  // or keys already read are left out.
  ShortcutStore(QSettings& settings, WindowCommandOf windowCommand, HeaderNameOf headerName,
                QObject* parent = nullptr);

  // Empty when the header has none.
  QKeySequence Of(const std::string& id) const;
  const std::vector<std::pair<std::string, QKeySequence>>& All() const { return shortcuts_; }

  // Gives id the keys (empty keys take its shortcut away) and saves. Answers why not, leaving
  // everything as it was, when another holds them or the settings cannot be saved; empty when
  // done.
  QString Assign(const std::string& id, const QKeySequence& keys);

 signals:
  void changed();

 private:
  QString Save();

  QSettings& settings_;
  WindowCommandOf windowCommand_;
  HeaderNameOf headerName_;
  std::vector<std::pair<std::string, QKeySequence>> shortcuts_;
};

}  // namespace zrkframe::window
