/*
 * Searches the headers as the user types and hands the chosen one to whoever listens to
 * headerChosen; the palette itself runs nothing. Typing leads to Search, which ranks the index's
 * entries and gives the result to the model behind the list. Enter or an activated row leads to
 * RunCurrent, which checks the header's availability and then closes the dialog. The list's
 * current index is the one record of what is chosen, and running a header and setting its shortcut
 * both read it.
 */
#include "CommandPalette.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

#include "HeaderAvailability.h"
#include "HeaderIndex.h"
#include "PaletteModel.h"
#include "ShortcutDialog.h"
#include "ShortcutStore.h"
#include "WindowTexts.h"
#include "ZRKCommandHeader.h"

namespace zrkframe::window {

// The index and the shortcut store are held by reference, and the model's callback refers to the
// same store, so both must outlive the palette.
CommandPalette::CommandPalette(HeaderIndex& index, ShortcutStore& shortcuts, PlaceOf placeOf, QWidget* parent)
    : QDialog(parent),
      index_(index),
      shortcuts_(shortcuts),
      model_(new PaletteModel(
          index, [&shortcuts](const std::string& id) { return shortcuts.Of(id); }, std::move(placeOf), this)),
      query_(new QLineEdit),
      results_(new QListView),
      note_(new QLabel),
      shortcut_(new QPushButton(WindowText("Palette.Shortcut", "Set &shortcut..."))) {
  setObjectName(QStringLiteral("CommandPalette"));
  setWindowTitle(WindowText("Palette.Title", "Find a header"));
  setModal(true);
  query_->setObjectName(QStringLiteral("PaletteQuery"));
  query_->setPlaceholderText(WindowText("Palette.Placeholder", "Type part of a title, a help text or an ID"));
  query_->setClearButtonEnabled(true);
  query_->setAccessibleName(WindowText("Palette.QueryName", "Search headers"));
  query_->setAccessibleDescription(
      WindowText("Palette.QueryDescription", "Lists the headers whose title, help or ID hold what is typed"));
  results_->setObjectName(QStringLiteral("PaletteResults"));
  results_->setModel(model_);
  // Lets the view measure one row and reuse its size, which keeps long result lists quick to lay
  // out.
  results_->setUniformItemSizes(true);
  results_->setIconSize(QSize(24, 24));
  // A long line of details is cut short at the right, not scrolled to.
  results_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  results_->setTextElideMode(Qt::ElideRight);
  results_->setAccessibleName(WindowText("Palette.ResultsName", "Matching headers"));
  results_->setAccessibleDescription(
      WindowText("Palette.ResultsDescription", "Enter runs the chosen header"));
  note_->setObjectName(QStringLiteral("PaletteNote"));
  note_->setWordWrap(true);
  shortcut_->setObjectName(QStringLiteral("PaletteShortcut"));
  shortcut_->setAutoDefault(false);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  buttons->setAccessibleName(WindowText("Palette.ButtonsName", "Palette buttons"));
  buttons->addButton(shortcut_, QDialogButtonBox::ActionRole);
  // Enter runs the chosen header, never a button.
  for (QAbstractButton* button : buttons->buttons())
    if (auto* push = qobject_cast<QPushButton*>(button)) push->setAutoDefault(false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(query_);
  layout->addWidget(results_);
  layout->addWidget(note_);
  layout->addWidget(buttons);
  resize(820, 440);

  // The filter sees the query's key presses before the line edit does, which lets eventFilter pass
  // some of them to the list.
  query_->installEventFilter(this);
  connect(query_, &QLineEdit::textChanged, this, &CommandPalette::Search);
  connect(query_, &QLineEdit::returnPressed, this, &CommandPalette::RunCurrent);
  connect(results_, &QListView::activated, this, &CommandPalette::RunCurrent);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(shortcut_, &QPushButton::clicked, this, &CommandPalette::AskShortcut);
  // The rows show the new shortcut; the chosen one stays chosen.
  connect(&shortcuts_, &ShortcutStore::changed, results_->viewport(), qOverload<>(&QWidget::update));
}

CommandPalette::~CommandPalette() = default;

void CommandPalette::OpenWithEmptyQuery() {
  // The index is brought up to date before the search, since Search ranks whatever entries it
  // holds at that moment.
  index_.Update();
  // clear() emits textChanged, and so runs Search, only when there was text to remove. With an
  // empty field the search has to be called directly, or the list would keep its rows from before
  // the update.
  if (query_->text().isEmpty())
    Search({});
  else
    query_->clear();
  query_->setFocus();
  open();
}

void CommandPalette::Search(const QString& query) {
  // The ranking is a list of positions in index_.Entries(), best first, and the rows follow that
  // order.
  model_->Show(RankEntries(query, index_.Entries()));
  const int found = model_->rowCount();
  note_->setText(found == 0 ? WindowText("Palette.None", "No header matches.")
                            : WindowText("Palette.Count", "/p1 headers", QString::number(found)));
  // The best match becomes current at once, so Enter in the query runs it without a move into the
  // list.
  if (found > 0) results_->setCurrentIndex(model_->index(0));
  shortcut_->setEnabled(found > 0);
}

ZRKCommandHeader* CommandPalette::CurrentHeader() const {
  // Callers must test for null, which stands for no header chosen.
  return model_->HeaderAt(results_->currentIndex().row());
}

void CommandPalette::RunCurrent() {
  ZRKCommandHeader* header = CurrentHeader();
  if (!header) return;
  // Availability is checked at the moment of running, not when the list was filled. A refusal
  // leaves the palette open with the query intact, so another header can be picked.
  if (!host::IsUsableNow(*header)) {
    note_->setText(
        WindowText("Palette.NotNow", "/p1 cannot be used in the current mode.",
                   model_->data(results_->currentIndex(), Qt::DisplayRole).toString().section('\n', 0, 0)));
    return;
  }
  // The modal palette closes before the signal goes out, so that whatever the header opens does
  // not have to compete with it for input.
  accept();
  emit headerChosen(header);
}

void CommandPalette::AskShortcut() {
  const int row = results_->currentIndex().row();
  if (!CurrentHeader()) return;
  const QString title = model_->data(model_->index(row), Qt::DisplayRole).toString().section('\n', 0, 0);
  AskHeaderShortcut(this, shortcuts_, model_->IdAt(row), title);
}

std::vector<std::string> CommandPalette::ResultIds() const {
  std::vector<std::string> ids;
  for (int row = 0; row < model_->rowCount(); ++row) ids.push_back(model_->IdAt(row));
  return ids;
}

QString CommandPalette::Note() const { return note_->text(); }

// The query keeps the focus while the arrows move through the results.
bool CommandPalette::eventFilter(QObject* watched, QEvent* event) {
  if (watched == query_ && event->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_PageUp:
      // Sending the event on and returning true keeps it from the line edit. Other keys, Left and
      // Right among them, still edit the query.
      case Qt::Key_PageDown: QCoreApplication::sendEvent(results_, event); return true;
      default: break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace zrkframe::window
