/*
 * Runs a modal dialog with one key field, which starts with the header's present shortcut. OK
 * hands the keys to ShortcutStore::Assign, and only an empty answer closes the dialog as accepted;
 * a refusal is shown in a label.
 */
#include "ShortcutDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPushButton>

#include "ShortcutStore.h"
#include "WindowTexts.h"

namespace zrkframe::window {

bool AskHeaderShortcut(QWidget* parent, ShortcutStore& shortcuts, const std::string& id,
                       const QString& title) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("ShortcutDialog"));
  dialog.setWindowTitle(WindowText("Shortcut.Title", "Shortcut of /p1", title));
  auto* keys = new QKeySequenceEdit(shortcuts.Of(id));
  keys->setObjectName(QStringLiteral("ShortcutKeys"));
  auto* problem = new QLabel;
  problem->setObjectName(QStringLiteral("ShortcutProblem"));
  problem->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  // With ResetRole the button does not close the dialog. It empties the field, and OK then assigns
  // an empty sequence, which removes the shortcut.
  QPushButton* clear =
      buttons->addButton(WindowText("Shortcut.Clear", "&No shortcut"), QDialogButtonBox::ResetRole);
  auto* form = new QFormLayout(&dialog);
  form->addRow(WindowText("Shortcut.Keys", "&Keys:"), keys);
  form->addRow(problem);
  form->addRow(buttons);
  QObject::connect(clear, &QPushButton::clicked, keys, &QKeySequenceEdit::clear);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // Not connected straight to accept, since the store must agree first.
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
    const QString refused = shortcuts.Assign(id, keys->keySequence());
    if (refused.isEmpty()) return dialog.accept();
    problem->setText(refused);
    keys->setFocus();
  });
  // The locals captured by reference above stay alive until exec returns.
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace zrkframe::window
