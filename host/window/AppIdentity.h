// How the window presents itself to the desktop: its names, version and icon, the desktop file
// that launches it, Qt's own texts in the user's language, and where its user guide is.
#pragma once

#include <QIcon>
#include <QString>

class QLocale;

namespace zrkframe::window {

inline constexpr const char* kApplicationName = "zrkframe-window";
inline constexpr const char* kOrganisationName = "ZRKTolvane";
// The desktop file's name without ".desktop", also the AppStream component's ID.
inline constexpr const char* kDesktopFileName = "org.zrktolvane.ZrkframeWindow";

// Sets the application's name, organisation, version, desktop file name and window icon.
void SetApplicationIdentity();
// The application's icon from the resource path; null when it is not there.
QIcon ApplicationIcon();

// Installs Qt's own translations (qtbase) for locale, so that Qt's buttons and dock titles speak
// the language of the window's texts; false when Qt has none for it. A second call replaces the
// first one's.
bool InstallQtTranslations(const QLocale& locale);
// The language the window's texts are in, as the catalogues choose it from the environment:
// English when the environment names none.
QLocale MessageLocale();

// The user guide's file, in the share folder beside the program's folder (the build tree has
// one as an installation does); empty when it is not there.
QString UserGuidePath();

}  // namespace zrkframe::window
