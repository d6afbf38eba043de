// The status bar's permanent field: the settings folder and the state of what is kept there,
// saved, unsaved changes or a failed save. A click tells the details: each repository that waits
// for a save, and each failure with its reason.
#pragma once

#include <QToolButton>

class ZRKFrame;

namespace zrkframe::window {

class StatusField : public QToolButton {
  Q_OBJECT

 public:
  enum class State { Saved, Unsaved, SaveFailed };

  StatusField(ZRKFrame& frame, QWidget* parent);

  // Reads the repositories' state again.
  void Refresh();
  State Shown() const { return state_; }
  // What a click shows.
  QString Details() const;

 private:
  ZRKFrame& frame_;
  State state_ = State::Saved;
};

}  // namespace zrkframe::window
