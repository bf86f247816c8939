/*
 * Looks up four device-list texts by number, with built-in English as the fallback, and translates
 * names both ways by scanning fixedEntries. Each number and English text stands both in that array
 * and in its accessor function, so a change must be made in both places.
 */
#include "devices/DeviceTexts.h"

#include "foundation/StringTable.h"
#include "settings/StringTableQt.h"

namespace
{
QString tableText(int id, const char* english)
{
    StringTable* table = StringTable::getInstance();
    // An empty table text counts as missing, like an absent table.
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
    // Only the current table's text is compared, so convert a shown name before the language
    // changes.
    for (const FixedEntry& entry : fixedEntries)
        if (shown == entry.english || shown == tableText(entry.id, entry.english).toStdString())
            return entry.english;
    return shown;
}

std::string shownName(const std::string& stored)
{
    for (const FixedEntry& entry : fixedEntries)
        if (stored == entry.english || StringTableQt::isTranslationInAnyCatalogue(entry.english, stored))
            return tableText(entry.id, entry.english).toStdString();
    return stored;
}
}
