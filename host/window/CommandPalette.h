// The command palette: a few letters of a header's title, help or ID, in the user's language or
// in English, list every header they match, best first (HeaderSearch), each with its icon, its
// check state, whether it can be used in the current modes, its own workbench, its shortcut and
// where it lives. Enter runs the chosen header; a header that cannot be used now is refused in
// place, saying so. The palette is modal, so that no header it lists goes while it is open.
#pragma once

#include <QDialog>
#include <QKeySequence>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class ZRKCommandHeader;

namespace zrkframe::window {

class HeaderIndex;
class PaletteModel;
class ShortcutStore;

class CommandPalette : public QDialog {
  Q_OBJECT

 public:
  // Where a header lives (its toolbar, the menu path to it), in words; empty when nowhere.
  using PlaceOf = std::function<QString(const std::string& id)>;

  CommandPalette(HeaderIndex& index, ShortcutStore& shortcuts, PlaceOf placeOf, QWidget* parent);
  ~CommandPalette() override;

  // Shows the palette with an empty query over the headers listed now.
  void OpenWithEmptyQuery();

  QLineEdit* Query() const { return query_; }
  QListView* Results() const { return results_; }
  // The IDs listed now, in their order.
  std::vector<std::string> ResultIds() const;
  // The line under the results: why a header was refused, how many matched.
  QString Note() const;

 signals:
  void headerChosen(ZRKCommandHeader* header);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Search(const QString& query);
  void RunCurrent();
  void AskShortcut();
  ZRKCommandHeader* CurrentHeader() const;

  HeaderIndex& index_;
  ShortcutStore& shortcuts_;
  PaletteModel* model_;
  QLineEdit* query_;
  QListView* results_;
  QLabel* note_;
  QPushButton* shortcut_;
};

}  // namespace zrkframe::window
