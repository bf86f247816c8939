#pragma once
// The program's catalogue of one language installed for as long as the
// object lives, as the language manager installs it: a test that shows a
// text in that language takes it out again however it ends.
#include "settings/StringTableQt.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

class InstalledCatalogue
{
public:
    explicit InstalledCatalogue(const QString& language)
    {
        installed = translator.load(StringTableQt::catalogueResourcePath(language))
                    && QCoreApplication::installTranslator(&translator);
    }
    ~InstalledCatalogue()
    {
        if (installed)
            QCoreApplication::removeTranslator(&translator);
    }
    InstalledCatalogue(const InstalledCatalogue&) = delete;
    InstalledCatalogue& operator=(const InstalledCatalogue&) = delete;

    bool isInstalled() const { return installed; }

private:
    QTranslator translator;
    bool installed = false;
};
