/*
 * Builds a modal form from a list of field descriptions and returns the answers as texts in the
 * same order. AskFields makes one editor per field, runs the fields' checks when OK is pressed,
 * and reads the editors only after the dialog was accepted. Needed and CheckNewHeaderId supply
 * such checks: an empty result accepts the text, anything else is the message shown.
 */
#include "FieldsDialog.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "WindowTexts.h"
#include "ZRKCommandHeader.h"

namespace zrkframe::window {

// "Setting &key:" becomes "Setting key", fit for messages and accessible names.
QString PlainLabel(const QString& label) {
  return QString(label).remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed();
}

FieldCheck Needed(const QString& what) {
  // The name is captured by value, since the check is kept in a Field and runs later. Blanks alone
  // count as empty.
  return [what](const QString& text) {
    return text.trimmed().isEmpty() ? WindowText("Field.Needed", "/p1 is needed.", what) : QString();
  };
}

QString CheckNewHeaderId(const QString& id) {
  // Must come first: none_of is true for an empty text, which would otherwise pass as plain.
  if (id.isEmpty()) return WindowText("Field.IdNeeded", "A header ID is needed.");
  const bool plain = std::none_of(
      id.begin(), id.end(), [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; });
  if (!plain) return WindowText("Field.IdNotPlain", "A header ID has no blanks or control characters.");
  if (ZRKCommandHeader::GetHeaderFromList(id.toUtf8().constData(), 0))
    return WindowText("Field.IdTaken", "A header is already listed under /p1.", id);
  return {};
}

std::optional<std::vector<QString>> AskFields(QWidget* parent, const QString& title,
                                              const std::vector<Field>& fields) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("FieldsDialog"));
  dialog.setWindowTitle(title);
  auto* form = new QFormLayout(&dialog);
  // Runs parallel to fields: editor i belongs to field i, both in the check and in the answers.
  std::vector<QWidget*> editors;
  for (const Field& field : fields) {
    QWidget* editor = nullptr;
    if (field.kind == FieldKind::Text) {
      auto* line = new QLineEdit(field.initial);
      line->setMinimumWidth(260);
      editor = line;
    } else {
      auto* box = new QCheckBox;
      box->setChecked(field.initial == QLatin1String("1"));
      editor = box;
    }
    auto* label = new QLabel(field.label);
    label->setBuddy(editor);
    editor->setAccessibleName(PlainLabel(field.label));
    form->addRow(label, editor);
    editors.push_back(editor);
  }
  auto* problem = new QLabel;
  problem->setObjectName(QStringLiteral("FieldsProblem"));
  problem->setWordWrap(true);
  problem->setAccessibleName(WindowText("Field.ProblemName", "Problem"));
  form->addRow(problem);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  form->addRow(buttons);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // Capturing by reference works because exec below runs within this function, while the locals
  // still exist. Checks go in field order and stop at the first refusal, so one problem is shown
  // at a time; check boxes fail the cast and are skipped.
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      auto* line = qobject_cast<QLineEdit*>(editors[i]);
      if (!line || !fields[i].check) continue;
      if (const QString refused = fields[i].check(line->text()); !refused.isEmpty()) {
        problem->setText(refused);
        line->setFocus();
        line->selectAll();
        return;
      }
    }
    dialog.accept();
  });
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;

  std::vector<QString> answers;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (auto* box = qobject_cast<QCheckBox*>(editors[i])) {
      const bool on = box->isChecked();
      // An unchecked box answers "0" for a State, which can be read as a number, and an empty text
      // for a Flag, which is tested for emptiness.
      answers.push_back(on                                   ? QStringLiteral("1")
                        : fields[i].kind == FieldKind::State ? QStringLiteral("0")
                                                             : QString());
    } else {
      // Every editor that is not a check box was made as a line edit above, so the cast holds.
      answers.push_back(static_cast<QLineEdit*>(editors[i])->text());
    }
  }
  return answers;
}

}  // namespace zrkframe::window
