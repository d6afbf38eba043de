/*
 * Builds what a header shows on hover: a rich-text tooltip pieced together from optional parts,
 * and a plain line for the status bar.
 */
#include "HeaderTooltip.h"

#include "HeaderTexts.h"
#include "WindowTexts.h"

namespace zrkframe::window {

QString HeaderTooltip(const HeaderTexts& texts, const std::string& id, const QKeySequence& shortcut) {
  // Inserted values are escaped because Qt renders the tip as HTML: a title such as A<B would
  // otherwise start a tag.
  QString tip = QStringLiteral("<b>") + FromUtf8(texts.title).toHtmlEscaped() + QStringLiteral("</b>");
  if (!shortcut.isEmpty())
    tip += QStringLiteral(" (") + shortcut.toString(QKeySequence::NativeText).toHtmlEscaped() +
           QStringLiteral(")");
  if (!texts.shortHelp.empty()) tip += QStringLiteral("<br>") + FromUtf8(texts.shortHelp).toHtmlEscaped();
  tip += QStringLiteral("<br><small>") +
         WindowText("Tooltip.Id", "Header ID: /p1", FromUtf8(id).toHtmlEscaped()) +
         QStringLiteral("</small>");
  return tip;
}

QString HeaderStatusTip(const HeaderTexts& texts) {
  return FromUtf8(texts.shortHelp.empty() ? texts.title : texts.shortHelp);
}

}  // namespace zrkframe::window
