// A small dialog that asks for the words of a console command: one line per text field, a check
// box per flag or on/off state. Each label names its field's access key. What a field refuses
// (an empty or taken ID, an empty name) is said in the dialog, which stays open on that field.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace zrkframe::window {

enum class FieldKind {
  Text,
  Flag,   // answered "1" when checked, "" when not
  State,  // answered "1" when checked, "0" when not
};

// Why a text is refused; empty when it is taken.
using FieldCheck = std::function<QString(const QString& text)>;

struct Field {
  QString label;    // with '&' before its access key, and its colon
  QString initial;  // a text field's first text; "1" checks a box
  FieldKind kind = FieldKind::Text;
  FieldCheck check;
};

// One answer per field; nothing when the user cancels.
std::optional<std::vector<QString>> AskFields(QWidget* parent, const QString& title,
                                              const std::vector<Field>& fields);

// A label as words: without its access key's '&' and its colon.
QString PlainLabel(const QString& label);
// Refuses an empty text, naming what is needed.
FieldCheck Needed(const QString& what);
// Refuses an empty ID, one with blanks or control characters, and one a header is listed under.
QString CheckNewHeaderId(const QString& id);

}  // namespace zrkframe::window
