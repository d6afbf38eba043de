// Names and descriptions for the window's panes and controls, for screen readers and other
// assistive tools (the parts of its scroll areas and splitter included), and a Tab order that goes toolbar,
// browser search, browser, 3D panel, console input, console output, log.
#pragma once

class QWidget;

namespace zrkframe::window {

class MainWindow;

void NameWindowParts(MainWindow& window, QWidget& browserSearch);

// The button QToolBar adds for the buttons that do not fit ("»").
void NameToolbarExtension(QWidget& toolbar);

}  // namespace zrkframe::window
