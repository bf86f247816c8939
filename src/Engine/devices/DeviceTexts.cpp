#include "devices/DeviceTexts.h"

#include "foundation/StringTable.h"
#include "foundation/StringTableQt.h"

#include <QTranslator>

#include <memory>
#include <vector>

namespace
{
QString tableText(int id, const char* english)
{
    StringTable* table = StringTable::getInstance();
    if (table)
    {
        const QString text = table->getString(static_cast<StringTable::StringID>(id));
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(english);
}

struct FixedEntry
{
    int id;
    const char* english;
};

constexpr FixedEntry fixedEntries[] = {
    {169, "Tone Generator"},
    {87, "no MIDI output"},
    {561, "Internal software synthesizer"},
    {86, "no MIDI input"},
};

// Whether `name` is the entry's text in one of the program's catalogues:
// what a build that stored the shown name wrote under that language.
bool isCatalogueTranslation(const std::string& name, const char* english)
{
    static const std::vector<std::unique_ptr<QTranslator>> catalogues = [] {
        std::vector<std::unique_ptr<QTranslator>> loaded;
        for (const char* code : {"de", "pl"}) {
            auto catalogue = std::make_unique<QTranslator>();
            if (catalogue->load(StringTableQt::catalogueResourcePath(QString::fromLatin1(code))))
                loaded.push_back(std::move(catalogue));
        }
        return loaded;
    }();
    const QString text = QString::fromStdString(name);
    for (const auto& catalogue : catalogues) {
        const QString translated = catalogue->translate("StringTableQt", english);
        if (!translated.isEmpty() && translated == text)
            return true;
    }
    return false;
}
}

namespace DeviceTexts
{
QString toneGenerator()
{
    return tableText(169, "Tone Generator");
}

QString noMidiOutput()
{
    return tableText(87, "no MIDI output");
}

QString internalSynthesizer()
{
    return tableText(561, "Internal software synthesizer");
}

QString noMidiInput()
{
    return tableText(86, "no MIDI input");
}

std::string storedName(const std::string& shown)
{
    for (const FixedEntry& entry : fixedEntries)
        if (shown == entry.english || shown == tableText(entry.id, entry.english).toStdString())
            return entry.english;
    return shown;
}

std::string shownName(const std::string& stored)
{
    for (const FixedEntry& entry : fixedEntries)
        if (stored == entry.english || isCatalogueTranslation(stored, entry.english))
            return tableText(entry.id, entry.english).toStdString();
    return stored;
}
}
