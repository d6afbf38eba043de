/*
 * Gives the main window's panes, bars and controls the names and descriptions that assistive tools
 * read out, and links the Tab order. Named panes come first, because containers and scroll parts
 * then copy the accessible names already set on them. Parts that are looked up as children are
 * skipped when absent.
 */
#include "AccessibleNames.h"

#include <QAbstractScrollArea>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSizeGrip>
#include <QSplitter>
#include <QStatusBar>
#include <QToolButton>

#include "AnnotationBrowser.h"
#include "ConsoleDock.h"
#include "ConsoleInput.h"
#include "HeaderToolbar.h"
#include "LogDock.h"
#include "MainWindow.h"
#include "WindowTexts.h"

namespace zrkframe::window {

namespace {

void Name(QWidget& widget, const QString& name, const QString& description) {
  widget.setAccessibleName(name);
  widget.setAccessibleDescription(description);
}

// What a scroll area is made of carries its name: its viewport, its scroll bars and the
// containers they stand in.
void NameScrollParts(QAbstractScrollArea& area) {
  // The area's own name has to be set before this runs; its parts repeat whatever it holds now,
  // even when that is empty.
  const QString name = area.accessibleName();
  Name(*area.viewport(), name, {});
  const struct {
    QScrollBar* bar;
    const char* key;
    const char* english;
  } bars[] = {{area.verticalScrollBar(), "Scroll.Vertical", "/p1, vertical scroll bar"},
              {area.horizontalScrollBar(), "Scroll.Horizontal", "/p1, horizontal scroll bar"}};
  for (const auto& [bar, key, english] : bars) {
    Name(*bar, WindowText(key, english, name), {});
    // Qt puts each scroll bar into a small container widget. The comparison with the area itself
    // keeps the bar's name from replacing the area's when the bar is its direct child.
    if (QWidget* container = bar->parentWidget(); container && container != &area)
      Name(*container, bar->accessibleName(), {});
  }
}

}  // namespace

void NameToolbarExtension(QWidget& toolbar) {
  // Qt's toolbar gives its overflow button this internal object name. Without such a direct child
  // nothing is named.
  if (auto* more = toolbar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"),
                                                   Qt::FindDirectChildrenOnly)) {
    Name(*more, WindowText("Toolbar.MoreName", "More headers"),
         WindowText("Toolbar.MoreDescription", "Shows the headers that do not fit on the toolbar"));
    more->setToolTip(more->accessibleName());
  }
}

void NameWindowParts(MainWindow& window, QWidget& browserSearch) {
  HeaderToolbar& toolbar = window.Toolbar();
  Name(toolbar, toolbar.windowTitle(), WindowText("Toolbar.Description", "The headers' buttons"));
  NameToolbarExtension(toolbar);
  Name(window.Browser(), WindowText("Browser.Name", "Annotation browser"),
       WindowText("Browser.Description", "The part's annotation sets, captures, views and annotations"));
  if (auto* viewer = window.findChild<QWidget*>(QStringLiteral("ViewerPanel")))
    Name(*viewer, WindowText("Viewer.Name", "3D view"),
         WindowText("Viewer.Description", "The part, its current object and its clipping plane"));
  Name(window.Console(), window.Console().windowTitle(),
       WindowText("Console.Description", "Runs console commands as zrkframe does"));
  Name(window.Log(), window.Log().windowTitle(), WindowText("Log.Description", "What each action did"));
  if (auto* log = window.Log().findChild<QPlainTextEdit*>())
    Name(*log, WindowText("Log.TextName", "Log text"),
         WindowText("Log.TextDescription", "Each action's report"));
  if (QWidget* consoleBody = window.Console().widget())
    Name(*consoleBody, window.Console().windowTitle(), {});
  // The pane around the browser is reached through the search field's parent and takes the name
  // given to the browser above.
  if (QWidget* browserPane = browserSearch.parentWidget())
    Name(*browserPane, window.Browser().accessibleName(), {});
  Name(*window.menuBar(), WindowText("MenuBar.Name", "Menu bar"), {});
  Name(*window.statusBar(), WindowText("StatusBar.Name", "Status bar"), {});
  if (auto* grip = window.statusBar()->findChild<QSizeGrip*>())
    Name(*grip, WindowText("SizeGrip.Name", "Resize the window"), {});
  if (auto* splitter = qobject_cast<QSplitter*>(window.centralWidget())) {
    Name(*splitter, WindowText("Panes.Name", "Browser and 3D view"), {});
    // A splitter's handle 0 stands before the first pane and is always hidden, so the visible
    // dividers start at 1: two panes have just handle 1.
    for (int i = 1; i < splitter->count(); ++i)
      Name(*splitter->handle(i), WindowText("Panes.Divider", "Divider between the browser and the 3D view"),
           {});
  }
  // Comes after the naming above, since each scroll area hands its current name on to its parts.
  // The search covers nested children too, so areas inside the docks are included.
  for (QAbstractScrollArea* area : window.findChildren<QAbstractScrollArea*>()) NameScrollParts(*area);

  // Each call places its second widget right after its first, so the chain is built pair by pair
  // from the front; another order of calls could break links already made.
  QWidget::setTabOrder(&toolbar, &browserSearch);
  QWidget::setTabOrder(&browserSearch, &window.Browser());
  QWidget* console = window.Console().Input();
  QWidget::setTabOrder(&window.Browser(), console);
  // The output and log join the chain only when their text widgets are found, and the log only
  // behind the output.
  if (auto* output = window.Console().findChild<QPlainTextEdit*>()) {
    QWidget::setTabOrder(console, output);
    if (auto* log = window.Log().findChild<QPlainTextEdit*>()) QWidget::setTabOrder(output, log);
  }
}

}  // namespace zrkframe::window
