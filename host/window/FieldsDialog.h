// A small dialog that asks for the words of a console command: one line per text field, a check
// box per flag.
#pragma once

#include <QString>
#include <optional>
#include <vector>

class QWidget;

namespace zrkframe::window {

struct Field {
  QString label;
  QString initial;    // a text field's first text
  bool flag = false;  // a check box in place of a text field
};

// One answer per field ("1" or "" for a flag); nothing when the user cancels.
std::optional<std::vector<QString>> AskFields(QWidget* parent, const QString& title,
                                              const std::vector<Field>& fields);

}  // namespace zrkframe::window
