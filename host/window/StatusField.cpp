/*
 * Sums up the save state of the opened settings repositories in one button text, and lists the
 * details in a message box on a click. Refresh and Details both read the repositories anew through
 * States, so the box can already tell more than the button's text. The text is set in Refresh,
 * which the constructor calls once; a later change shows after the next call.
 */
#include "StatusField.h"

#include <QMessageBox>
#include <QStringList>
#include <algorithm>

#include "WindowTexts.h"
#include "ZRKFrame.h"
#include "ZRKSettingRepository.h"
#include "ZRKSysPreferenceRepository.h"

namespace zrkframe::window {

namespace {

// One repository's answers, copied out; an empty failure stands for no failed save.
struct RepositoryState {
  QString file;
  bool unsaved = false;
  QString failure;
};

template <class Repository>
RepositoryState StateOf(const Repository* repository) {
  // A repository that is not found gives a blank state, which counts as saved and adds no line to
  // Details.
  if (!repository) return {};
  return {FromUtf8(repository->GetFilePath()), repository->HasUnsavedChanges(),
          FromUtf8(repository->LastSaveFailure())};
}

std::vector<RepositoryState> States(ZRKFrame& frame) {
  std::vector<RepositoryState> states;
  for (const ZRKFrame::OpenedRepository& opened : frame.OpenedRepositories()) {
    const char* name = opened.name.c_str();
    // The two kinds are looked up by different classes, so the preferences flag has to pick the
    // lookup that fits the name.
    states.push_back(opened.preferences ? StateOf(ZRKSysPreferenceRepository::GetPreferenceRepository(name))
                                        : StateOf(ZRKSettingRepository::GetRepository(
                                              name, 0, ZRKSettingReadWrite, nullptr)));
  }
  return states;
}

}  // namespace

StatusField::StatusField(ZRKFrame& frame, QWidget* parent) : QToolButton(parent), frame_(frame) {
  setObjectName(QStringLiteral("StatusField"));
  setAutoRaise(true);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  setAccessibleName(WindowText("StatusField.Name", "Settings state"));
  setAccessibleDescription(WindowText(
      "StatusField.Description", "Where settings are kept and whether they are saved; press for details"));
  // Details runs at the moment of the click, not when the connection is made.
  connect(this, &QToolButton::clicked, this,
          [this] { QMessageBox::information(this, WindowText("StatusField.Title", "Settings"), Details()); });
  Refresh();
}

void StatusField::Refresh() {
  const std::vector<RepositoryState> states = States(frame_);
  const bool failed =
      std::any_of(states.begin(), states.end(), [](const auto& s) { return !s.failure.isEmpty(); });
  const bool unsaved = std::any_of(states.begin(), states.end(), [](const auto& s) { return s.unsaved; });
  // A failure outranks unsaved changes: with one repository failed and another merely unsaved, the
  // field shows SaveFailed.
  state_ = failed ? State::SaveFailed : unsaved ? State::Unsaved : State::Saved;
  const QString folder = FromUtf8(frame_.SettingsFolder());
  const QString stateText = failed    ? WindowText("StatusField.Failed", "save failed (click for details)")
                            : unsaved ? WindowText("StatusField.Unsaved", "unsaved changes")
                                      : WindowText("StatusField.Saved", "saved");
  setText(WindowText("StatusField.Text", "Settings in /p1: /p2", folder, stateText));
  setToolTip(WindowText("StatusField.Tip", "Press for the state of each settings file"));
  // Copies the tip set just above, so it has to come after it.
  setStatusTip(toolTip());
}

QString StatusField::Details() const {
  QStringList lines{
      WindowText("StatusField.Folder", "Settings folder: /p1", FromUtf8(frame_.SettingsFolder()))};
  for (const RepositoryState& state : States(frame_)) {
    if (!state.failure.isEmpty())
      lines << WindowText("StatusField.FileFailed", "/p1: the last save failed: /p2", state.file,
                          state.failure);
    else if (state.unsaved)
      lines << WindowText("StatusField.FileUnsaved", "/p1: changes not saved yet", state.file);
  }
  // The folder line is always there, so a size of 1 means no repository had anything to report.
  if (lines.size() == 1) lines << WindowText("StatusField.AllSaved", "Every change is saved.");
  return lines.join(QLatin1Char('\n'));
}

}  // namespace zrkframe::window
