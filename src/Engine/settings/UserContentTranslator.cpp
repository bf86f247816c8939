/*
 * Maps names to translations loaded from a two-column text file and remembers which names were
 * asked for, so that they can be written out in a quoted two-column form. Loading empties both
 * maps; translate calls outside a user settings load then fill the record up to its limit, and
 * saveQueried writes it.
 */
#include "settings/UserContentTranslator.h"

#include "foundation/StringConversions.h"
#include "foundation/TextFiles.h"
#include "settings/SettingsGlobals.h"

#include <QFileInfo>
#include <QSaveFile>

#include <vector>

std::string UserContentTranslator::translate(const std::string& name)
{
    // Names in the user's own file are the user's words and stay as written.
    if (loadingUserSettings)
        return name;
    const auto found = translations.find(name);
    // A name without a translation is recorded with an empty answer, although the caller gets the
    // name itself back. Once the record is full, new names are still translated but no longer
    // noted.
    const std::string& answer = found != translations.end() ? found->second : std::string();
    const auto recorded = queriedNames.find(name);
    if (recorded != queriedNames.end())
        recorded->second = answer;
    else if (queriedNames.size() < kMaxQueriedNames)
        queriedNames.emplace(name, answer);
    return found != translations.end() ? found->second : name;
}

bool UserContentTranslator::loadFromFile(const char* path, const char*)
{
    // Clearing comes before the checks, so a failed load leaves no translations and names come
    // back unchanged.
    translations.clear();
    queriedNames.clear();
    if (!path)
        return false;
    const QFileInfo info(QString::fromUtf8(path));
    if (!info.isFile() || info.size() > kMaxTranslationFileBytes)
        return false;
    std::string text;
    if (!readTextFile(path, text))
        return false;
    std::vector<std::string> lines;
    splitString(text, "\r\n", lines);
    std::vector<std::string> fields;
    for (const std::string& line : lines) {
        fields.clear();
        splitQuoted(line, ",", fields);
        if (fields.size() != 2)
            continue;
        // A repeated name takes its last translation, even when the table is already full.
        const auto existing = translations.find(fields[0]);
        if (existing != translations.end())
            existing->second = std::move(fields[1]);
        else if (translations.size() < kMaxTranslations)
            translations.emplace(std::move(fields[0]), std::move(fields[1]));
    }
    return true;
}

void UserContentTranslator::readFromXML(const AdvXMLParser::Element&)
{
}

bool UserContentTranslator::saveQueried(const char* path) const
{
    if (!path)
        return false;
    QSaveFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    std::string content("\xEF\xBB\xBF");
    for (const auto& entry : queriedNames) {
        content += '"';
        content += entry.first;
        content += "\",\"";
        content += entry.second;
        content += "\"\n";
    }
    // QSaveFile writes to a temporary file, so cancelling after a short write keeps an existing
    // target as it was; only commit replaces it.
    if (file.write(content.data(), qint64(content.size())) != qint64(content.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
