#pragma once
// UserContentTranslator: translates names and descriptions that come from
// settings files (built-in scheme names, profile categories and descriptions,
// vocal-range and preset names) into the interface language, through the
// translation table file of that language ("TranslationsEN.sv",
// "TranslationsDE.sv", "TranslationsPL.sv"), and records every text it was
// asked for.
//
// A LoadableFromXML only so that the application loads it like every other
// settings file (loadXmlSettingsFile): the table file is not XML, so
// loadFromFile is replaced and readFromXML reads nothing. Its element name is
// the base's.
//
// Owner: the string table (StringTableQt), reached through
// StringTable::getInstance()->translate(). The application loads the file of
// the current language with loadFromFile before the default settings are read
// and again after each change of language.
//
// The table file is text (UTF-8 unless a byte-order mark says otherwise), one
// mapping per line: two comma-separated fields, source text then translation;
// a field may be put in double quotes to hold commas. Lines that do not give
// exactly two non-empty fields are skipped; the last of several lines for one
// source text wins. A file larger than kMaxTranslationFileBytes is refused,
// and at most kMaxTranslations mappings are taken from one file.
//
// Failure handling: loadFromFile answers false for a missing, unreadable or
// oversized file and leaves both tables empty; nothing throws, nothing is
// shown. Threads: GUI thread only (translate changes the record); no lock.
#include "settings/LoadableFromXML.h"

#include <cstddef>
#include <map>
#include <string>

#include <QtGlobal>

class UserContentTranslator : public LoadableFromXML
{
public:
    static constexpr qint64 kMaxTranslationFileBytes = qint64(4) << 20;
    static constexpr std::size_t kMaxTranslations = 50000;
    // The record of queried texts stops taking new texts at this size.
    static constexpr std::size_t kMaxQueriedNames = 50000;

    UserContentTranslator() = default;
    ~UserContentTranslator() override = default;

    // The translation of `name`, or `name` itself when the table has none
    // (exact byte comparison: no trimming, case matters). Records the answer
    // in the queried texts. While loadingUserSettings is set (the user's own
    // settings file is being read) it answers `name` and records nothing.
    std::string translate(const std::string& name);

    // Replaces the table and empties the record from the file at `path`
    // (UTF-8). The child element name is not used. The std::string form of
    // the base reaches this one.
    using LoadableFromXML::loadFromFile;
    bool loadFromFile(const char* path, const char* childElementName = nullptr) override;

    // Reads nothing: the translations come only from the table file.
    void readFromXML(const AdvXMLParser::Element& element) override;

    // Writes the record of queried texts to `path`: a UTF-8 byte-order mark,
    // then per text, in byte order, "source","translation" and a line feed
    // (the translation empty when none was found). The file is replaced as a
    // whole; false when it cannot be written (nothing else is reported).
    bool saveQueried(const char* path) const;

    const std::map<std::string, std::string>& translationTable() const { return translations; }
    const std::map<std::string, std::string>& queriedTexts() const { return queriedNames; }

private:
    std::map<std::string, std::string> translations;
    std::map<std::string, std::string> queriedNames;
};
