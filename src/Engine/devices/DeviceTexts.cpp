#include "devices/DeviceTexts.h"

#include "foundation/StringTable.h"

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
}
