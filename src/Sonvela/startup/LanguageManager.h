#pragma once
// The user's choice of interface language: turned into a locale, installed as
// two translators (Qt's own texts from the system's Qt catalogues, and the
// application's catalogue, which is compiled into the program,
// StringTableQt::catalogueResourcePath), and kept
// in the platform settings store (group "application", key "language").
//
// Index: 0 the system language (when it is English, or German, Polish or
// Chinese with a catalogue, else English, United States), 1 English, 2 German, 3 Polish,
// 4 Chinese; any other index gives English, United States.
//
// One instance per process (instance(), null before construction and after
// destruction), created by the application's initialisation. A missing
// catalogue is skipped without a message. GUI thread only.
#include <QLocale>
#include <QObject>
#include <QStringList>
#include <QTranslator>

class LanguageManager : public QObject
{
    Q_OBJECT

public:
    explicit LanguageManager(QObject* parent = nullptr);
    ~LanguageManager() override;

    static LanguageManager* instance();

    // Stores the choice without installing anything.
    void setLanguage(const int& index);
    int currentLanguage() const { return languageIndex; }
    QLocale locale() const;
    bool isGerman() const;
    // The names of the offered languages in index order, each in its own
    // language ("Deutsch", "Polski"); only languages with a catalogue are
    // offered.
    static QStringList languageNames();
    // The key names our catalogues give instead of Qt's (context "QShortcut").
    static QStringList keyNameSources();
    // How many indexes, from 0, languageNames offers.
    static int offeredCount();
    // Whether the application has a catalogue for the language ("de").
    static bool hasCatalogue(const QString& languageCode);

    // Installs the translators of the chosen language (and makes its locale
    // the default one) unless they were installed before for the same choice
    // and force is false. True when they were (re)installed, also when no
    // catalogue was found.
    bool installTranslators(bool force);

    // The stored choice; outside 0..4 (or absent) it reads as 0.
    void loadSetting();
    // Stores the choice when this instance changed it since loadSetting (or
    // its last store): another instance's later choice is not undone by an
    // instance that only kept what it read.
    void saveSetting();

    // What installTranslators used last, for the log and for tests: the Qt
    // catalogue it loaded from the system's Qt translations folder
    // (QLibraryInfo::TranslationsPath; empty when that folder has none for
    // the locale) and the application catalogue it looked up.
    QString lastQtCatalogue() const { return qtCataloguePath; }
    QString lastApplicationCatalogue() const { return applicationCataloguePath; }

    // The locale for an index, given the system locale (index 0 follows it
    // only for the four languages the program speaks).
    static QLocale localeFor(int index, const QLocale& systemLocale);

private:
    QTranslator qtTranslator;
    QTranslator applicationTranslator;
    int languageIndex = 0;
    // What loadSetting read or saveSetting last wrote; -1 before either.
    int storedIndex = -1;
    int appliedIndex = 0;
    bool applied = false;
    QString qtCataloguePath;
    QString applicationCataloguePath;
};
