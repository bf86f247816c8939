#include "startup/LanguageManager.h"

#include "startup/FileDialogFit.h"
#include "startup/InterfaceSystemLocale.h"

#include "foundation/Log.h"
#include "settings/StringTableQt.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>

namespace
{
LanguageManager* theInstance = nullptr;

constexpr int languageCount = 5;
const char* const settingsGroup = "application";
const char* const settingsKey = "language";
} // namespace

LanguageManager::LanguageManager(QObject* parent)
    : QObject(parent)
{
    theInstance = this;
    FileDialogFit::install();
}

LanguageManager::~LanguageManager()
{
    if (theInstance == this) {
        theInstance = nullptr;
        InterfaceSystemLocale::remove();
    }
}

LanguageManager* LanguageManager::instance()
{
    return theInstance;
}

void LanguageManager::setLanguage(const int& index)
{
    languageIndex = index;
}

QLocale LanguageManager::localeFor(int index, const QLocale& systemLocale)
{
    switch (index) {
    case 0:
        // Only a language with a catalogue: a Chinese system without one
        // would get English texts under Chinese standard buttons.
        switch (systemLocale.language()) {
        case QLocale::English:
            return systemLocale;
        case QLocale::German:
        case QLocale::Polish:
        case QLocale::Chinese:
            if (hasCatalogue(systemLocale.name().section('_', 0, 0)))
                return systemLocale;
            return QLocale(QLocale::English, QLocale::UnitedStates);
        default:
            return QLocale(QLocale::English, QLocale::UnitedStates);
        }
    case 2:
        return QLocale(QLocale::German, QLocale::Germany);
    case 3:
        return QLocale(QLocale::Polish, QLocale::Poland);
    case 4:
        return QLocale(QLocale::Chinese, QLocale::China);
    default:
        return QLocale(QLocale::English, QLocale::UnitedStates);
    }
}

QLocale LanguageManager::locale() const
{
    // The environment's, not QLocale::system(), which answers with the
    // interface locale once one is installed.
    return localeFor(languageIndex, InterfaceSystemLocale::environmentLocale());
}

bool LanguageManager::isGerman() const
{
    return locale().language() == QLocale::German;
}

bool LanguageManager::hasCatalogue(const QString& languageCode)
{
    // English is the source language and needs none.
    return languageCode == QLatin1String("en") || QFile::exists(StringTableQt::catalogueResourcePath(languageCode));
}

int LanguageManager::offeredCount()
{
    // The list's position is the stored index, so it ends before the first
    // language without a catalogue.
    static const char* const codes[languageCount] = {"en", "en", "de", "pl", "zh"};
    int count = 0;
    while (count < languageCount && hasCatalogue(QString::fromLatin1(codes[count])))
        ++count;
    return count;
}

// Key names of the shortcuts page and the menus: Qt's Polish catalogue calls
// Home "Katalog domowy" and swaps Page Up and Page Down. Listed here, they
// come from our catalogue, which is asked before Qt's.
const char* const keyNames[] = {
    QT_TRANSLATE_NOOP("QShortcut", "Home"),      QT_TRANSLATE_NOOP("QShortcut", "End"),
    QT_TRANSLATE_NOOP("QShortcut", "PgUp"),      QT_TRANSLATE_NOOP("QShortcut", "PgDown"),
    QT_TRANSLATE_NOOP("QShortcut", "Page Up"),   QT_TRANSLATE_NOOP("QShortcut", "Page Down"),
    QT_TRANSLATE_NOOP("QShortcut", "Left"),      QT_TRANSLATE_NOOP("QShortcut", "Right"),
    QT_TRANSLATE_NOOP("QShortcut", "Up"),        QT_TRANSLATE_NOOP("QShortcut", "Down"),
};

// Qt's Polish catalogue says "Zachowaj" for Save in the file dialog and the
// standard buttons, beside our "Zapisz" in the same dialog ("Zapisz jako"
// above a "Zachowaj" button). Listed here, our catalogue gives the word the
// rest of the program uses; German keeps Qt's own words.
[[maybe_unused]] const char* const saveWords[] = {
    QT_TRANSLATE_NOOP("QFileDialog", "&Save"),     QT_TRANSLATE_NOOP("QFileDialog", "Save As"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),   QT_TRANSLATE_NOOP("QPlatformTheme", "Save All"),
    QT_TRANSLATE_NOOP("QGnomeTheme", "&Save"),     QT_TRANSLATE_NOOP("QShortcut", "Save"),
};

QStringList LanguageManager::keyNameSources()
{
    QStringList names;
    for (const char* name : keyNames)
        names << QString::fromLatin1(name);
    return names;
}

QStringList LanguageManager::languageNames()
{
    // Each language under its own name, so that a reader finds it whatever
    // language the interface shows now.
    const QStringList ownNames{tr("Use system language"), QStringLiteral("English"), QStringLiteral("Deutsch"),
                               QStringLiteral("Polski"), QStringLiteral("\u4e2d\u6587")};
    return ownNames.mid(0, offeredCount());
}

bool LanguageManager::installTranslators(bool force)
{
    if (applied && languageIndex == appliedIndex && !force)
        return false;
    const QLocale chosen = locale();
    // What the user reads (QLocale() everywhere, Qt's spin boxes and dialogs
    // too) follows the interface language; files keep the C locale. Without
    // group separators: "1.024" would read as a fraction beside "1024 Hz".
    QLocale readable = chosen;
    readable.setNumberOptions(readable.numberOptions() | QLocale::OmitGroupSeparator);
    QLocale::setDefault(readable);
    // Qt's file dialog formats its dates and sizes with the system locale.
    InterfaceSystemLocale::install(chosen);
    QCoreApplication::removeTranslator(&qtTranslator);
    QCoreApplication::removeTranslator(&applicationTranslator);

    // Qt's own texts (file dialogs, standard buttons, context menus of text
    // fields) come from the system's Qt catalogues (Debian's
    // qttranslations5-l10n puts qt_de.qm, qtbase_de.qm ... there). The
    // locale form of load() tries qt_de_DE.qm, then qt_de.qm; qt_<lang>.qm
    // pulls in qtbase_<lang>.qm and the other module catalogues it names.
    const QString name = chosen.name();
    const QString qtFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    qtCataloguePath.clear();
    if (qtTranslator.load(chosen, QStringLiteral("qt"), QStringLiteral("_"), qtFolder)) {
        qtCataloguePath = qtTranslator.filePath();
        Logger::logf(Logger::Message, "Installing Qt translation %s", qtCataloguePath.toUtf8().constData());
        QCoreApplication::installTranslator(&qtTranslator);
    }

    // The application's catalogues are compiled in, one per language (the
    // English texts are the source and need none).
    const QString languageCode = name.section('_', 0, 0);
    applicationCataloguePath = StringTableQt::catalogueResourcePath(languageCode);
    if (applicationTranslator.load(applicationCataloguePath)) {
        Logger::logf(Logger::Message, "Installing translation %s", applicationCataloguePath.toUtf8().constData());
        QCoreApplication::installTranslator(&applicationTranslator);
    }
    appliedIndex = languageIndex;
    applied = true;
    return true;
}

void LanguageManager::loadSetting()
{
    QSettings settings;
    settings.beginGroup(settingsGroup);
    bool isNumber = false;
    const int stored = settings.value(settingsKey, 0).toInt(&isNumber);
    settings.endGroup();
    // A language that is not offered (no catalogue) reads as the system's.
    languageIndex = isNumber && stored >= 0 && stored < offeredCount() ? stored : 0;
    storedIndex = languageIndex;
}

void LanguageManager::saveSetting()
{
    if (languageIndex == storedIndex)
        return;
    storedIndex = languageIndex;
    QSettings settings;
    settings.beginGroup(settingsGroup);
    settings.setValue(settingsKey, languageIndex);
    settings.endGroup();
}
