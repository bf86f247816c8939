// Settings files, translations and profiles of the application object.
#include "startup/CVarnikGraphApp.h"

#include <QLockFile>

#include "profiles/ApplicationProfileServices.h"
#include "startup/ApplicationWindow.h"
#include "startup/CurrentSettings.h"
#include "startup/LanguageManager.h"
#include "widgets/UserPrompter.h"

#include "analysis/FrequencyConverter.h"
#include "analysis/LinLogConverter.h"
#include "devices/DeviceOptionsManager.h"
#include "engine/AppEngine.h"
#include "foundation/FileUtils.h"
#include "foundation/Log.h"
#include "foundation/NMException.h"
#include "foundation/StandardLocations.h"
#include "foundation/TextFiles.h"
#include "generator/ToneGeneratorOptions.h"
#include "generator/ToneGeneratorSchemes.h"
#include "scales/AxisPainter.h"
#include "settings/AmbitusDataSchemaManager.h"
#include "settings/ColorGradientModelSchemes.h"
#include "settings/ColorTable.h"
#include "settings/ExpansionState.h"
#include "settings/ExportDataOptions.h"
#include "settings/FontAndColorSchemaSchemes.h"
#include "settings/FontTable.h"
#include "settings/HotkeySchema.h"
#include "settings/HotkeyTable.h"
#include "settings/ImageExportOptions.h"
#include "engine/ProfileProxies.h"
#include "settings/SearchHistoryData.h"
#include "settings/SettingsFileMerge.h"
#include "settings/SettingsGlobals.h"
#include "settings/SettingsLocaleGuard.h"
#include "settings/SettingsSchemaSchemes.h"
#include "settings/StoredProfileSequences.h"
#include "settings/ToolbarSchemaSchemes.h"
#include "settings/ToolbarTable.h"
#include "settings/VarnikGraphOptions.h"
#include "sliders/SliderData.h"
#include "sliders/SliderDataCache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <exception>
#include <iterator>
#include <unistd.h>

namespace
{
// Unreadable copies of the user settings kept beside it: ".bad" is the
// newest, ".bad1" the one before, up to this many in all.
constexpr int keptBadCopies = 5;

// Age 0 gives "UserSettings.sv.bad" and age 1 "UserSettings.sv.bad1"; with five copies kept, the
// oldest ends in ".bad4".
QString badCopyPath(const QString& path, int age)
{
    return path + ".bad" + (age > 0 ? QString::number(age) : QString());
}

// A message box's label wraps only between words and clips a longer run (a
// quoted settings line of one word): a zero-width space after every 60
// characters of such a run lets it wrap. Shorter runs, paths among them,
// stay as they are.
QString wrappableForBox(const QString& text)
{
    constexpr int longestRun = 60;
    QString result;
    // Room for one break per 60 characters, so the loop appends without growing the string again.
    result.reserve(text.size() + text.size() / longestRun + 1);
    int run = 0;
    for (const QChar c : text) {
        result += c;
        run = c.isSpace() ? 0 : run + 1;
        // A run of 130 letters gets a break after the 60th and the 120th. When the 60th unit is
        // the first half of a surrogate pair, the break waits for the second half, because a
        // character put between the two would destroy both.
        if (run >= longestRun && !c.isHighSurrogate()) {
            result += QChar(0x200B);
            run = 0;
        }
    }
    return result;
}

} // namespace

// Looks in the data folder first and in the program's resources second, so a user's own copy wins
// over the delivered one. False means either that no file was found, which is silent, or that
// reading failed; only a thrown error is logged and shown.
bool CVarnikGraphApp::loadXmlSettingsFile(const char* name, QString* pathOut, LoadableFromXML& target,
                                          bool searchResources, bool searchDataFolder)
{
    QString path;
    bool found = false;
    if (searchDataFolder) {
        path = dataFolderPath + QString::fromUtf8(name);
        // Set before the file is known to exist, and not changed when the resource copy is read
        // instead: the caller learns where the user's copy would lie.
        if (pathOut)
            *pathOut = path;
        found = QFileInfo(path).isFile();
    }
    if (!found && searchResources) {
        path = QString::fromStdString(getResourcePath(name));
        found = QFileInfo(path).isFile();
    }
    if (!found)
        return false;
    try {
        return target.loadFromFile(path.toUtf8().constData());
    } catch (const std::exception& error) {
        const UserReason opening("CVarnikGraphApp", QT_TRANSLATE_NOOP("CVarnikGraphApp", "Error opening %1:"),
                                 {UserReason::path(path)});
        Logger::logError(opening.english() + "\r\n" + error.what());
        prompter().warn(nullptr, tr("ERROR"),
                        wrappableForBox(opening.shown() + "\r\n" + NMException::shownText(error)));
        return false;
    }
}

// Any language other than German and Polish gets the English table. Without a language manager,
// Qt's default locale decides.
void CVarnikGraphApp::loadTranslations()
{
    const QLocale::Language language =
        languageManager ? languageManager->locale().language() : QLocale().language();
    const char* name = language == QLocale::German   ? "TranslationsDE.sv"
                       : language == QLocale::Polish ? "TranslationsPL.sv"
                                                     : "TranslationsEN.sv";
    QString path;
    // The path is the one in the data folder even if the resource copy was read, so the
    // ".queried.csv" name also points into the data folder. When loading fails, the earlier query
    // path stays.
    if (loadXmlSettingsFile(name, &path, stringTable.userContentTranslator(), true, true))
        translationQueryFilePath = path + ".queried.csv";
}

// Copies the current scheme of each manager over the table that is in use. A manager without a
// current scheme leaves its table as it is, and the colour parts are skipped while there is no
// engine.
void CVarnikGraphApp::copyCurrentSchemesToLiveTables()
{
    AppEngine* running = engine();
    if (running && colorMapSchemes.current)
        running->getOptions().getSpectrogramColorMap() = *colorMapSchemes.current;
    if (fontAndColorSchemes.current) {
        const FontAndColorSchema& scheme = *fontAndColorSchemes.current;
        // Must follow the copy of the colour map above: that copy replaces the whole map, and
        // linkedColors is read from the map as it now stands.
        if (running)
            ColorTable::applyLinkedColors(scheme.colorTable, running->getOptions().getSpectrogramColorMap().linkedColors);
        FontTable::FontTableInstance& live = FontTable::instance();
        for (int index = 0; index < FontTable::entryCount; ++index)
            live.fonts[index] = scheme.fontTable.fonts[index];
    }
    if (ambitusSchemes.current)
        currentAmbitusData = *ambitusSchemes.current;
    if (hotkeySchemes.current)
        HotkeyTable::instance() = hotkeySchemes.current->table;
    if (toolbarSchemes.current)
        ToolbarTable::copyToLiveTable(toolbarSchemes.current->table);
}

// Lists the objects whose values make up a settings document. The pointers are borrowed from this
// object and the engine, so they must not outlive either. Group 0 gives all 25 parts and group 5
// the first 20, without the session parts; another group, or no engine, gives an empty list.
std::vector<LoadableFromXML*> CVarnikGraphApp::settingsParts(int group) const
{
    std::vector<LoadableFromXML*> parts;
    AppEngine* running = engine();
    if (!running || (group != 0 && group != 5))
        return parts;
    Options::VarnikGraphOptions& options = running->getOptions();
    parts = {
        &options,
        &options.getWindowLayout(),
        &options.getEggDisplaySettings(),
        &options.getVibratoDisplaySettings(),
        &options.getAnalyzerData(),
        &options.getSpectrogramColorMap(),
        &options.getAnalyzerDisplayType(),
        &colorMapSchemes,
        &ambitusSchemes,
        &fontAndColorSchemes,
        &hotkeySchemes,
        &toolbarSchemes,
        &frequencyConverter(),
        &running->getFrequencyAxisSettings(),
        &running->getDeviceOptions(),
        &running->getImageExportOptions(),
        &running->getDataExportOptions(),
        &running->getDefaultToneGeneratorOptions(),
        &running->getToneGeneratorOptions(),
        &toneGeneratorSchemes,
    };
    if (group == 0) {
        LoadableFromXML* const sessionParts[] = {
            &running->getSliderData(),
            &running->getSliderDataCache(),
            &options.getSearchHistory(),
            &options.getExpansionState(),
            &settingsProfiles,
        };
        parts.insert(parts.end(), std::begin(sessionParts), std::end(sessionParts));
    }
    return parts;
}

// Adds nothing while there is no engine, so the engine has to exist before the parts are
// registered.
void CVarnikGraphApp::registerSettingsParts(Profile& profile, int group)
{
    for (LoadableFromXML* part : settingsParts(group))
        profile.addPart(part);
}

// Builds the settings in layers: the delivered defaults first, the user's file over them, then the
// live tables and the engine, which take the result. Changing this order would let a default
// replace a value the user has chosen.
void CVarnikGraphApp::loadSettingsFiles()
{
    // Held until the function returns, so all the files below are read under it.
    SettingsLocaleGuard numericLocale;
    colorMapSchemes.defaultName = "Standard";
    fontAndColorSchemes.defaultName = "Standard";
    ambitusSchemes.defaultName = "Standard";
    toneGeneratorSchemes.defaultName = "Standard";
    hotkeySchemes.defaultName = "Standard";
    toolbarSchemes.defaultName = "Standard";
    settingsProfiles.defaultName = "Standard";

    loadTranslations();

    // Only the resources are searched: a "DefaultSettings.sv" in the data folder has no effect.
    if (loadXmlSettingsFile("DefaultSettings.sv", nullptr, currentSettings, true, false))
        currentSettings.applyToParts(true);

    loadUserSettingsFile();

    // Runs after both settings files have been applied, so the tables take the schemes those files
    // leave current.
    copyCurrentSchemesToLiveTables();

    if (AppEngine* running = engine()) {
        // A profile with a single part: the layout file can reach the slider data but no other
        // setting.
        Profile sliderLayout;
        sliderLayout.addPart(&running->getSliderData());
        if (loadXmlSettingsFile("DefaultSliderLayout.sv", nullptr, sliderLayout, true, true))
            sliderLayout.applyToParts(false);
        running->applyOptions();
        // The language gives the naming only until the user has one stored:
        // a Helmholtz naming chosen in English stays Helmholtz at the next
        // start.
        if (!frequencyConverter().hasStoredNotation())
            running->selectNoteNaming(languageManager && languageManager->isGerman());
    }
    // No file to read (the first start of all, or one another instance
    // writes only now): what this instance holds at its start is what it
    // has not changed. Without it, the first write of this instance would
    // put back the standard value of every setting another instance changed
    // and wrote meanwhile.
    if (userSettingsBase.empty() && !loadedUserSettingsPath.isEmpty()) {
        // A failure here does not stop the start: it is logged, and userSettingsBase stays empty.
        try {
            userSettingsBase = currentUserSettingsText();
        } catch (const std::exception& failure) {
            Logger::logf(Logger::Warning, "the settings as started could not be noted: %s", failure.what());
        }
    }
}

// Creates the folder if needed and tells three states apart. An empty reason means it can be read
// and written; a reason with readable true means it can only be read; a reason with readable false
// means that nothing in it can be used.
UserReason CVarnikGraphApp::settingsFolderProblem(bool& readable) const
{
    readable = false;
    const QString folder = QDir::cleanPath(dataFolderPath);
    const QFileInfo info(folder);
    if (!info.exists() && !QDir().mkpath(folder))
        return UserReason("CVarnikGraphApp",
                          QT_TRANSLATE_NOOP("CVarnikGraphApp", "it does not exist and cannot be created"));
    // Asks with a new QFileInfo, because the one above may have cached its answer from before
    // mkpath created the folder.
    if (!QFileInfo(folder).isDir())
        return UserReason("CVarnikGraphApp", QT_TRANSLATE_NOOP("CVarnikGraphApp", "it is not a folder"));
    const QByteArray native = QFile::encodeName(folder);
    // A folder needs the execute right as well as the read right: without it the files inside
    // cannot be opened, even if their names can be listed.
    if (::access(native.constData(), R_OK | X_OK) != 0)
        return UserReason("CVarnikGraphApp", QT_TRANSLATE_NOOP("CVarnikGraphApp", "it cannot be read (%1)"),
                          {UserReason(QString::fromLocal8Bit(std::strerror(errno)))});
    readable = true;
    if (::access(native.constData(), W_OK) != 0)
        return UserReason("CVarnikGraphApp", QT_TRANSLATE_NOOP("CVarnikGraphApp", "it cannot be written (%1)"),
                          {UserReason(QString::fromLocal8Bit(std::strerror(errno)))});
    return UserReason();
}

// Reads the user's file over the defaults already in currentSettings. loadedUserSettingsPath
// doubles as the permission to write: wherever it is cleared, saveUserSettings later does nothing
// and reports success. A missing file is no failure; the defaults then simply stay.
void CVarnikGraphApp::loadUserSettingsFile()
{
    QString path = dataFolderPath + "UserSettings.sv";
    loadedUserSettingsPath = path;
    bool readable = false;
    const UserReason folderProblem = settingsFolderProblem(readable);
    if (!folderProblem.isEmpty()) {
        Logger::logf(Logger::Error, "settings folder %s unusable: %s", dataFolderPath.toUtf8().constData(),
                     folderProblem.english().c_str());
        prompter().warn(nullptr, tr("ERROR"),
                        (readable ? tr("Sonvela cannot write into its settings folder\n%1:\n%2.\n\nChanges to the "
                                       "settings are not kept.")
                                  : tr("Sonvela cannot use its settings folder\n%1:\n%2.\n\nSonvela starts with "
                                       "the standard settings, and changes to the settings are not kept."))
                            .arg(QDir::cleanPath(dataFolderPath), folderProblem.shown()));
        if (!readable) {
            // What the folder holds may be the user's settings, unseen:
            // nothing writes there in this run, and the exit has nothing to
            // report.
            loadedUserSettingsPath.clear();
            userSettingsLoaded = false;
            return;
        }
    }
    // The defaults as they stand, to fall back on when the user's file turns
    // out to be unreadable half-way.
    Profile defaults(currentSettings, true);
    bool failed = false;
    UserReason reason;
    {
        // This scope ends before the failure handling below, so the defaults are put back outside
        // it.
        LoadingUserSettingsScope userFile;
        if (QFileInfo(path).isFile()) {
            try {
                userSettingsLoaded = currentSettings.loadFromFile(path.toUtf8().constData());
                if (userSettingsLoaded) {
                    // Keeps the text of the file beside the parsed values: saveUserSettings
                    // compares the file with it later, to see whether another instance has written
                    // meanwhile.
                    readTextFile(path.toUtf8().constData(), userSettingsBase);
                    // The tag is kept so that later saves carry the same one;
                    // currentUserSettingsText makes a new one only when this is empty.
                    userSettingsTag = currentSettings.tag;
                    // Inside the try block on purpose: an error while the values are handed to the
                    // parts counts as an unreadable file too, and leads back to the defaults.
                    currentSettings.applyToParts(false);
                } else {
                    failed = true;
                    reason = UserReason("CVarnikGraphApp", QT_TRANSLATE_NOOP("CVarnikGraphApp", "The file is empty."));
                }
            } catch (const NMException& error) {
                // This handler stands before the general one to keep the full UserReason, which
                // has an English form for the log and a shown form for the message box.
                failed = true;
                reason = error.getReason();
            } catch (const std::exception& error) {
                failed = true;
                reason = UserReason(std::string(error.what()));
            }
        }
    }
    if (failed) {
        userSettingsLoaded = false;
        // currentSettings and some parts may hold half of the user's file by now, so both the
        // document and the parts are set back. This happens before the message box opens, which
        // tells the user that the standard settings are in use.
        currentSettings = defaults;
        currentSettings.applyToParts(true);
        keepUnreadableUserSettings(reason);
    }
    // A folder that takes no file: the user was told above, and the exit
    // reports nothing more.
    if (!folderProblem.isEmpty())
        loadedUserSettingsPath.clear();
}

// Moves the file out of the way so that the next save cannot overwrite it, and tells the user
// where it went.
void CVarnikGraphApp::keepUnreadableUserSettings(const UserReason& reason)
{
    const QString path = dataFolderPath + "UserSettings.sv";
    // The older copies move up one number; the oldest beyond the kept count
    // goes.
    QFile::remove(badCopyPath(path, keptBadCopies - 1));
    // Goes from old to new: ".bad3" becomes ".bad4", then ".bad2" becomes ".bad3", and at last
    // ".bad" becomes ".bad1". QFile::rename does not replace an existing file, so in the other
    // direction each move would find its target taken.
    for (int age = keptBadCopies - 2; age >= 0; --age)
        if (QFileInfo::exists(badCopyPath(path, age)))
            QFile::rename(badCopyPath(path, age), badCopyPath(path, age + 1));
    const QString kept = badCopyPath(path, 0);
    // If ".bad" is still there, its own move failed; the file then stays where it is and counts as
    // not moved.
    const bool moved = !QFileInfo::exists(kept) && QFile::rename(path, kept);
    Logger::logf(Logger::Error, "could not read %s: %s", path.toUtf8().constData(), reason.english().c_str());
    QString message = tr("Your settings file could not be read:\n%1\n\n%2\n\nSonvela starts with the standard settings.")
                          .arg(path, reason.shown());
    if (moved)
        message += "\n" + tr("The unreadable file was kept as %1.").arg(kept);
    else
        // Nothing may write over the file then: it is all the user has.
        loadedUserSettingsPath.clear();
    prompter().warn(nullptr, tr("ERROR"), wrappableForBox(message));
}

// Gives the settings of this instance as the text of a settings file, without writing it. The
// result is empty when there is no engine.
std::string CVarnikGraphApp::currentUserSettingsText()
{
    std::string text;
    AppEngine* running = engine();
    if (!running)
        return text;
    // Has to come before collectParts, so that what the engine stores here is part of the text.
    running->storeRuntimeSettings();
    Profile settings(currentSettings, false);
    // Made at most once in a run and then reused, so two texts of the same run do not differ by
    // their tag alone.
    if (userSettingsTag.empty())
        userSettingsTag = createUniqueId();
    settings.tag = userSettingsTag;
    settings.collectParts(true, true);
    settings.saveToString(text, true);
    return text;
}

// Writes the user's settings, merged with what other instances have written. True also covers the
// cases with nothing to do: no permitted path, or no engine. On failure, error gets the text for
// the user, and quiet suppresses only the message box, not the log entry.
bool CVarnikGraphApp::saveUserSettings(QString* error, bool quiet)
{
    if (loadedUserSettingsPath.isEmpty())
        return true;
    AppEngine* running = engine();
    if (!running)
        return true;
    SettingsLocaleGuard numericLocale;
    try {
        const QByteArray path = loadedUserSettingsPath.toUtf8();
        const std::string mine = currentUserSettingsText();
        // Comes before the lock, because the lock file lies in the same folder.
        createDirectoryForFile(path.constData());
        {
            // Another instance may have written the file since this one read
            // it: under the lock, what this instance did not change is taken
            // from the file as it is now.
            QLockFile lock(loadedUserSettingsPath + ".lock");
            // Waits up to five seconds. After that the file is written all the same, at the risk
            // of crossing another instance's write, rather than losing the changes of this one.
            if (!lock.tryLock(5000))
                Logger::logf(Logger::Warning, "writing %s without its lock", path.constData());
            std::string theirs;
            readTextFile(path.constData(), theirs);
            // If the file is empty or unchanged since it was last noted, this instance's text goes
            // out as it is. Otherwise three texts are merged: with A=1, B=1 in the base, A=2, B=1
            // here and A=1, B=3 in the file, the result is A=2, B=3.
            const std::string text = theirs.empty() || theirs == userSettingsBase
                                         ? mine
                                         : mergeSettingsText(userSettingsBase, mine, theirs);
            writeTextFileUtf16(path.constData(), text);
        }
        // The base becomes this instance's own text, not the merged one. In the example above this
        // instance still holds B=1; with B=3 in the base, the next save would take that for a
        // change made here and undo the other instance's value. After a failed write the old base
        // stays, so the changes still count as unsaved.
        userSettingsBase = mine;
        return true;
    } catch (const std::exception& failure) {
        const QString text = NMException::shownText(failure);
        Logger::logf(Logger::Error, "could not write %s: %s", loadedUserSettingsPath.toUtf8().constData(),
                     failure.what());
        if (error)
            *error = text;
        if (!quiet)
            prompter().warn(nullptr, "Unhandled Exception", text);
        return false;
    }
}

void CVarnikGraphApp::renewProxies()
{
    // These are the bits renewProxy knows; for others, such as 6, it returns null.
    for (int bit : {3, 4, 5, 7})
        renewProxy(bit);
}

// Builds a new proxy for one content bit and returns it. The member keeps ownership, and the proxy
// it held before is destroyed, so pointers from earlier calls for the same bit become invalid.
// Null means an unknown bit or no engine.
LoadableFromXML* CVarnikGraphApp::renewProxy(int contentBit)
{
    AppEngine* running = engine();
    if (!running)
        return nullptr;
    Options::VarnikGraphOptions& options = running->getOptions();
    using ColorMapProxy = ProfileProxies::SchemaManagerProxy<ColorGradientModelSchemaManager, ColorGradientModel>;
    switch (contentBit) {
    case 3:
        innerWindowLayout = std::make_unique<ProfileProxies::InnerWindowLayout>(&options);
        return innerWindowLayout.get();
    case 4:
        colorMapScheme = std::make_unique<ColorMapProxy>(&colorMapSchemes, &options.getSpectrogramColorMap());
        return colorMapScheme.get();
    case 5:
        toolbarScheme = std::make_unique<ProfileProxies::ToolbarSchemeProxy>(&toolbarSchemes);
        return toolbarScheme.get();
    case 7:
        fontAndColorScheme = std::make_unique<ProfileProxies::FontAndColorSchemeProxy>(&fontAndColorSchemes, &options);
        return fontAndColorScheme.get();
    default:
        return nullptr;
    }
}

void CVarnikGraphApp::saveSettingsToProfile(SettingsSchema& schema)
{
    StoredProfileSequences::saveCurrentSettings(schema, *services);
}

void CVarnikGraphApp::applyProfile(const SettingsSchema& schema)
{
    StoredProfileSequences::applyStoredProfile(schema, *services);
}

// Does nothing more unless installTranslators reports success. The translators must be in place
// first, since the steps after it fetch their texts anew.
void CVarnikGraphApp::applyLanguage(bool force)
{
    if (!languageManager || !languageManager->installTranslators(force))
        return;
    selectHelpFile();
    stringTable.retranslate();
    AxisPainter::initAxisTitles(true);
    loadTranslations();
    currentAmbitusData.retranslate();
    // Unlike at the start, a stored note naming is not considered here: switching the language
    // sets the naming anew.
    if (AppEngine* running = engine())
        running->selectNoteNaming(languageManager->isGerman());
}
