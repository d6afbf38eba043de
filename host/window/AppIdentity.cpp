/*
 * Gives the application object its names, version and icon, and works out from the environment
 * which language Qt's own texts should use. SetApplicationIdentity takes its icon from
 * ApplicationIcon, and a locale such as the one MessageLocale returns can be handed to
 * InstallQtTranslations. The installed translator is the one piece of state kept between calls.
 */
#include "AppIdentity.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>

#include "WindowTexts.h"
#include "ZRKMsgCatalog.h"

namespace zrkframe::window {

void SetApplicationIdentity() {
  QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationName));
  QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganisationName));
  QCoreApplication::setApplicationVersion(QStringLiteral(ZRKFRAME_VERSION));
  QGuiApplication::setApplicationDisplayName(WindowText("Application.Name", "ZRKTolvane annotation browser"));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
  QApplication::setWindowIcon(ApplicationIcon());
}

QIcon ApplicationIcon() {
  const std::string path = ZRKMsgCatalog::FindResourceFile("icons", std::string(kDesktopFileName) + ".svg");
  return path.empty() ? QIcon() : QIcon(FromUtf8(path));
}

QLocale MessageLocale() {
  // The first variable that is set and not empty decides, even when it names no language: LC_ALL=C
  // ends the loop and gives English although LANG may say de_DE. From de_DE.UTF-8 only "de" is
  // used.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string setting(value);
    if (setting.size() < 2 || !std::isalpha(static_cast<unsigned char>(setting[0])) ||
        !std::isalpha(static_cast<unsigned char>(setting[1])))
      break;
    return QLocale(QString::fromLatin1(setting.substr(0, 2).c_str()));
  }
  return QLocale(QLocale::English);
}

bool InstallQtTranslations(const QLocale& locale) {
  // One for the process: QCoreApplication keeps a pointer to it.
  static auto* installed = new std::unique_ptr<QTranslator>;
  // The old translator leaves the application before it is deleted. English needs none, as Qt's
  // built-in texts are English, and a failed load below leaves none installed.
  if (*installed) QCoreApplication::removeTranslator(installed->get());
  installed->reset();
  if (locale.language() == QLocale::English || locale.language() == QLocale::C) return true;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  QCoreApplication::installTranslator(translator.get());
  *installed = std::move(translator);
  return true;
}

QString UserGuidePath() {
  const QFileInfo guide(QCoreApplication::applicationDirPath() +
                        QStringLiteral("/../share/doc/zrktolvane/window.md"));
  return guide.isFile() ? guide.canonicalFilePath() : QString();
}

}  // namespace zrkframe::window
