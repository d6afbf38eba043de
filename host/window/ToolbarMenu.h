// The Toolbar menu: the headers of the toolbar as menu entries, with their icons, check states,
// shortcuts and usability, made afresh each time it opens. A menu of ten thousand entries helps
// nobody: past the first kToolbarMenuEntries it offers the command palette instead.
#pragma once

#include <QMenu>
#include <QString>
#include <functional>
#include <string>

class ZRKCommandHeader;

namespace zrkframe::window {

class HeaderIndex;
class HeaderToolbar;
class ShortcutStore;

inline constexpr int kToolbarMenuEntries = 100;

class ToolbarMenu : public QMenu {
  Q_OBJECT

 public:
  using Press = std::function<void(ZRKCommandHeader* header)>;

  ToolbarMenu(HeaderIndex& index, const HeaderToolbar& toolbar, const ShortcutStore& shortcuts,
              QAction* findHeader, Press press, QWidget* parent);

  // Makes the entries as they are now; opening the menu does it.
  void Fill();
  // The menu's plain title, for the paths the palette shows.
  QString PlainTitle() const;

 private:
  HeaderIndex& index_;
  const HeaderToolbar& toolbar_;
  const ShortcutStore& shortcuts_;
  QAction* findHeader_;
  Press press_;
};

}  // namespace zrkframe::window
