/*
 * Plays a fixed guided tour through a console the caller has set up. The steps are a static table
 * of titles, explanations and command lines, and RunDemo prints each step's text and then executes
 * its commands one after the other. All steps act on the same session, so a later step relies on
 * the headers and settings that earlier ones left behind.
 */
#include "Demo.h"

#include "Console.h"

#include <string>
#include <vector>

namespace zrkframe::host {

namespace {

// One stop of the tour. The pointers are to string literals, so nothing here owns or frees text.
// Each command is a complete console line, parsed just as if it had been typed.
struct DemoStep {
  const char* title;
  const char* explanation;
  std::vector<const char*> commands;
};

// Built on the first call and kept for the rest of the program, so the reference stays valid. The
// order matters: the third step constructs headers such as ZRKTPSShowNamesHdr that the fourth one
// clicks, and the last step turns review mode on before the menus it explains and off again at its
// end. The explanations describe the effects of the commands beside them, so a changed command
// needs its text checked too.
const std::vector<DemoStep>& DemoSteps() {
  static const std::vector<DemoStep> steps = {
      {"The annotation browser's basic headers",
       "zrkframe loaded ZRKTolvane and the host's ZRKDfcBase, opened the sample part \"Bracket\" in\n"
       "an editor whose current object is \"Front capture\", and had the header services, created by\n"
       "name, make the basic headers.",
       {"objects", "headers"}},
      {"The toolbar",
       "Building the buttons calls each header's CreateToolbarRep: the clipping-plane header hands the\n"
       "current capture's clipping state to the clipping-plane services and checks itself as they say.",
       {"toolbar"}},
      {"Every header class of the module",
       "A workbench constructs the exported headers itself: a browser check header and a keep-display\n"
       "header bound to ZRKTPSCheckHdr, a preference check header on the per-workbench repository\n"
       "ZRKDbrBrowsers and one on a preference repository, a navigation add-in check header, and a\n"
       "plain ZRKTPSHeader. The preference repository ZRKTPSDisplayPrefs holds nothing yet: the\n"
       "module reports that as a failed consistency check, so the line \">> ASSERTION FAILED BOOL IS\n"
       "FALSE ...<<\" shows on standard error when ZRKTPSHighlightHdr is constructed, and the header\n"
       "shows its default. Nothing is wrong with the tour when it appears.",
       {"check ZRKTPSShowNamesHdr ShowNames 0", "keepdisplay ZRKTPSKeepDisplayHdr KeepDisplay 1",
        "prefcheck ZRKTPSBrowserTreeHdr ZRKDbrBrowsers ShowTree 1",
        "prefcheck ZRKTPSHighlightHdr ZRKTPSDisplayPrefs Highlight pref 0", "navaddin ZRKTPSNavAddinHdr",
        "header ZRKTPSShowCaptureHdr ZRKDfcBase ZRKTPSCmdShow", "headers"}},
      {"A click on each kind of check button",
       "Browser check headers write and save their key themselves; preference check headers start\n"
       "ZRKDfuCheckPreferenceCmd, which writes the value the frame hands it; the navigation add-in\n"
       "header writes the show/hide preference and makes the add-in's headers available, then not.\n"
       "A write to ZRKTPSCheckHdr makes every header bound to it read its own key again, and a key\n"
       "that holds nothing reads as unchecked: the keep-display header, checked by its default,\n"
       "turns unchecked when the first click stores ShowNames.",
       {"click ZRKTPSShowNamesHdr", "click ZRKTPSKeepDisplayHdr", "click ZRKTPSBrowserTreeHdr",
        "click ZRKTPSHighlightHdr", "click ZRKTPSNavAddinHdr", "click ZRKTPSNavAddinHdr", "settings"}},
      {"The clipping plane off and on",
       "Switching off drops the capture the header held; the browser hands it the capture's path again\n"
       "(ApplyClippingPlaneToCapture) before it is switched on. The basic header TPSRemoveClipPlane then\n"
       "removes the clipping plane through ZRKDfcBase.",
       {"click TPSClippingPlane", "clip TPSClippingPlane Front capture", "click TPSClippingPlane",
        "click TPSRemoveClipPlane", "objects"}},
      {"The basic buttons",
       "Each basic header starts a command of ZRKDfcBase, which acts on the part.",
       {"click ZRKTPSDisplayCaptureHdr", "click ZRKTPSCmdHideAllHdr", "click ZRKTPSCmdShowAllHdr",
        "click ZRKTPSDisableDisplayHdr", "objects"}},
      {"The contextual menu in review mode",
       "Outside review mode the browser's contextual menu stays as it is. In review mode it gets the\n"
       "annotation-set display submenu, whose entries suit the clicked object and its owning set; in\n"
       "refinement mode hide all, show all and show are left out.",
       {"menu Front annotations", "mode review on", "menu Front annotations", "menu Rear capture",
        "menu Front view", "mode refinement on", "menu Hole 12H7", "mode refinement off", "mode review off"}},
  };
  return steps;
}

}  // namespace

// Titles and prompts go to out, while results go to the stream the console was built with; the
// tour reads in order when both are the same. The console should be on a session still in its
// starting state, since the first explanation describes what was just loaded and opened.
int RunDemo(Console& console, std::ostream& out) {
  const std::vector<DemoStep>& steps = DemoSteps();
  int step = 0;
  for (const DemoStep& demoStep : steps) {
    // step is raised before it is printed, so the first of the seven headings reads 1/7. The total
    // comes from the table and follows when a step is added.
    out << "\n== " << ++step << '/' << steps.size() << ": " << demoStep.title << " ==\n"
        << demoStep.explanation << "\n";
    for (const char* command : demoStep.commands) {
      // The line is shown before it runs, so its output appears below it as in a typed session.
      out << "\nzrkframe> " << command << '\n';
      // The result is not looked at: a failing command is reported and counted by the console, and
      // the tour goes on with the next one.
      console.Execute(command);
    }
  }
  out << "\nEnd of the tour.\n";
  // This is the console's running total, so errors counted before the tour are included; 0 means
  // that none was counted at all.
  return console.Errors();
}

}  // namespace zrkframe::host
