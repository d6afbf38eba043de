/*
 * Builds a modal form from a list of fields, runs it and returns the answers in the order of the
 * fields. The dialog lives on the stack and owns the editors through its form, so the answers are
 * copied out before it goes.
 */
#include "FieldsDialog.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

namespace zrkframe::window {

std::optional<std::vector<QString>> AskFields(QWidget* parent, const QString& title,
                                              const std::vector<Field>& fields) {
  QDialog dialog(parent);
  dialog.setWindowTitle(title);
  auto* form = new QFormLayout(&dialog);
  std::vector<QWidget*> editors;
  for (const Field& field : fields) {
    QWidget* editor = nullptr;
    if (field.flag) {
      // The kind of editor chosen here is what tells flags from texts again when the answers are
      // read.
      editor = new QCheckBox;
    } else {
      auto* line = new QLineEdit(field.initial);
      line->setMinimumWidth(260);
      editor = line;
    }
    form->addRow(field.label, editor);
    editors.push_back(editor);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  form->addRow(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // Closing the dialog counts as Cancel, unlike accepting it with empty fields.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;

  std::vector<QString> answers;
  for (QWidget* editor : editors) {
    if (auto* box = qobject_cast<QCheckBox*>(editor))
      answers.push_back(box->isChecked() ? QStringLiteral("1") : QString());
    else
      answers.push_back(static_cast<QLineEdit*>(editor)->text());
  }
  return answers;
}

}  // namespace zrkframe::window
