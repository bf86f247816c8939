#pragma once
// Qt's own widgets that ask for the system locale (the file dialog's dates,
// month names and sizes: QFileSystemModel formats with QLocale::system())
// would speak the environment's language beside our texts. While one of
// is installed, QLocale::system() answers with the interface locale.
// Process-wide; GUI thread.
#include <QLocale>

namespace InterfaceSystemLocale
{
// Makes QLocale::system() answer with the locale (replacing an earlier one).
void install(const QLocale& interfaceLocale);
// QLocale::system() is the environment's again.
void remove();
// The system locale as the environment gives it, taken before the first
// replacement ("Use system language" follows it).
QLocale environmentLocale();
} // namespace InterfaceSystemLocale
