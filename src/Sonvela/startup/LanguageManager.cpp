#include "startup/LanguageManager.h"

#include "foundation/Log.h"
#include "settings/StringTableQt.h"

#include <QCoreApplication>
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
}

LanguageManager::~LanguageManager()
{
    if (theInstance == this)
        theInstance = nullptr;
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
        switch (systemLocale.language()) {
        case QLocale::English:
        case QLocale::German:
        case QLocale::Polish:
        case QLocale::Chinese:
            return systemLocale;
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
    return localeFor(languageIndex, QLocale::system());
}

bool LanguageManager::isGerman() const
{
    return locale().language() == QLocale::German;
}

QStringList LanguageManager::languageNames()
{
    return {tr("Use system language"), tr("English"), tr("German"), tr("Polish"), tr("Chinese")};
}

bool LanguageManager::installTranslators(bool force)
{
    if (applied && languageIndex == appliedIndex && !force)
        return false;
    const QLocale chosen = locale();
    QLocale::setDefault(chosen);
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
    languageIndex = isNumber && stored >= 0 && stored < languageCount ? stored : 0;
}

void LanguageManager::saveSetting() const
{
    QSettings settings;
    settings.beginGroup(settingsGroup);
    settings.setValue(settingsKey, languageIndex);
    settings.endGroup();
}
