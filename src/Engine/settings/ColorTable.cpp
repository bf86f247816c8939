/*
 * Holds the factory colours, flags and line widths of the interface and fills the colour tables
 * from them. An ordinary table starts from the factory rows, can then take over the values of the
 * defaults table, and finally whatever a file names, so an entry absent from the file keeps its
 * earlier value. A linked table starts with every colour unset and stores only overrides, which
 * applyLinkedColors lays over a base to rebuild the live table. In memory red is the low byte,
 * while rows and files put red first, so each crossing converts.
 */
#include "settings/ColorTable.h"

#include "display/CDPI.h"
#include "foundation/CharacterCodes.h"
#include "settings/SettingsGlobals.h"
#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
constexpr int Group = ColorTable::GroupHeading;
constexpr int HasWidth = ColorTable::HasLineWidth;
constexpr int TruthValue = ColorTable::TruthValue;

// Widths read from a file are clamped to this many points.
constexpr float maxLineWidth = 100.0f;

// The first string-table id of the entries' display names.
constexpr int firstNameId = 193;

struct EntryDefinition
{
    const char* name;
    int flags;
    int rgb; // factory colour as written in files: 0xRRGGBB
    // Files carry a width only for rows flagged HasWidth.
    float lineWidth;
};

// A row's position is its index everywhere, including in constants such as PitchLine, and its name
// id is firstNameId plus that index, so inserting or moving a row shifts both. Files find entries
// by name, so a renamed row no longer picks up values saved under the old name. The array bound
// rejects surplus rows at compile time, but a missing row would be zero-filled and leave a null
// name for findEntry to compare.
const EntryDefinition entryTable[ColorTable::entryCount] = {
    {"General", Group, 0, 1.0f}, // 0
    {"Selected", 0, 0x060CEE, 1.0f}, // 1
    {"Playing", 0, 0xEE0C06, 1.0f}, // 2
    {"PlaybackPositionLine", HasWidth, 0x40FF40, 1.0f}, // 3
    {"TimeCursorLine", 0, 0x707070, 1.0f}, // 4
    {"SelectionLine", HasWidth, 0xFAFAFF, 2.0f}, // 5
    {"Analyzer View", Group, 0, 1.0f}, // 6
    {"Background", 0, 0x060606, 1.0f}, // 7
    {"EmptyBackground", 0, 0x000000, 1.0f}, // 8
    {"SelectedBackground", 0, 0x252525, 1.0f}, // 9
    {"SpectrumLine", HasWidth, 0x7979FF, 1.0f}, // 10
    {"SpectrumFill", 0, 0x8C8CBC, 1.0f}, // 11
    {"UnfilteredSpectrumLine", HasWidth, 0xC8C8C8, 1.0f}, // 12
    {"AverageSpectrumLine", HasWidth, 0xFFFFFF, 1.65f}, // 13
    {"PitchLine", HasWidth, 0x47B6F0, 3.0f}, // 14
    {"PitchText", 0, 0xD6EFFC, 1.0f}, // 15
    {"TemperedLine", HasWidth, 0x323232, 1.0f}, // 16
    {"IntensityLine", HasWidth, 0x424242, 1.0f}, // 17
    {"MeanPitchLine", HasWidth, 0xFF8000, 1.0f}, // 18
    {"Waveform Display", Group, 0, 1.0f}, // 19
    {"OszillogramLine", HasWidth, 0x4153FF, 1.0f}, // 20
    {"TimeRulerMinMax", 0, 0x0018DE, 1.0f}, // 21
    {"TimeRulerRMS", 0, 0x534BE3, 1.0f}, // 22
    {"WaveViewMinMax", 0, 0x4153FF, 1.0f}, // 23
    {"WaveViewRMS", 0, 0x9894EE, 1.0f}, // 24
    {"TimeRulerBackground", 0, 0x3D3C3F, 1.0f}, // 25
    {"WaveformBackground", 0, 0x413C3D, 1.0f}, // 26
    {"Staff View", Group, 0, 1.0f}, // 27
    {"Range Rovarezi", 0, 0x727FF8, 1.0f}, // 28
    {"Range Voice", 0, 0xFFC083, 1.0f}, // 29
    {"StaffViewBackground", 0, 0xFAFAFA, 1.0f}, // 30
    {"StaffViewFont", 0, 0x0A0A0A, 1.0f}, // 31
    {"StaffViewFont2", 0, 0xFFFFFF, 1.0f}, // 32
    {"Rovarezi Sliders", Group, 0, 1.0f}, // 33
    {"LabelBackground", 0, 0xD1D1D1, 1.0f}, // 34
    {"FundamentalLabelBackground", 0, 0xFFFFFF, 1.0f}, // 35
    {"LabelText", 0, 0x010101, 1.0f}, // 36
    {"NormalLine", HasWidth, 0xFAFAFF, 1.0f}, // 37
    {"OctaveLine", HasWidth, 0xFF0000, 1.0f}, // 38
    {"MatchingLine", HasWidth, 0x00FF00, 1.0f}, // 39
    {"SizerHandleFill", 0, 0xFF0000, 1.0f}, // 40
    {"ActiveHandleFill", 0, 0x161994, 1.0f}, // 41
    {"SizerHandleFrame", 0, 0xFFFFFF, 1.0f}, // 42
    {"NoteBoundary", 0, 0x88A8B0, 1.0f}, // 43
    {"HighlightedNoteBoundary", 0, 0xC8C8C8, 1.0f}, // 44
    {"Rulers and Filters", Group, 0, 1.0f}, // 45
    {"RulerLine", HasWidth, 0xE6FFE6, 3.6f}, // 46
    {"FrequencyFilter", 0, 0xDCDCFF, 1.0f}, // 47
    {"DisabledFrequencyFilter", 0, 0x9C9C9C, 1.0f}, // 48
    {"File Markers", Group, 0, 1.0f}, // 49
    {"FileMarkerText", 0, 0xFFFFFF, 1.0f}, // 50
    {"Automatic Marker Colors", TruthValue, 0x010000, 1.0f}, // 51
    {"AutoMarker", 0, 0x000000, 1.0f}, // 52
    {"AutoMarkerEdgeLine", HasWidth, 0x67652F, 1.0f}, // 53
    {"PointMarker", 0, 0x000000, 1.0f}, // 54
    {"PointMarkerEdgeLine", HasWidth, 0x8F8B29, 1.0f}, // 55
    {"RangeMarker", 0, 0x000000, 1.0f}, // 56
    {"RangeMarkerEdgeLine", HasWidth, 0x524D30, 1.0f}, // 57
    {"SelectedMarkerEdgeLine", HasWidth, 0xF9AF21, 1.0f}, // 58
    {"Marker View", Group, 0, 1.0f}, // 59
    {"MarkerViewBackground", 0, 0xFFFFFF, 1.0f}, // 60
    {"MarkerViewText", 0, 0x060606, 1.0f}, // 61
    {"MarkerViewGroupText", 0, 0x2A4E74, 1.0f}, // 62
    {"Scale Views", Group, 0, 1.0f}, // 63
    {"ScaleBackground", 0, 0x464646, 1.0f}, // 64
    {"SelectedScaleBackground", 0, 0x9E6262, 1.0f}, // 65
    {"ScaleFont", 0, 0xF0F0F0, 1.0f}, // 66
    {"ScaleTicks", 0, 0xE4E4E4, 1.0f}, // 67
    {"ScaleCenterLine", HasWidth, 0x505050, 1.0f}, // 68
    {"TimeRangeSlider", 0, 0xC8C8DC, 1.0f}, // 69
    {"WindowDivider", 0, 0x0A0A0A, 1.0f}, // 70
    {"Vowel Chart", Group, 0, 1.0f}, // 71
    {"VowelChartBackground", 0, 0x464646, 1.0f}, // 72
    {"VowelChartInvalidBackground", 0, 0x3A3A3A, 1.0f}, // 73
    {"CursorLine", HasWidth, 0xF0ECEC, 1.0f}, // 74
    {"BackgroundLine", HasWidth, 0x758379, 1.0f}, // 75
    {"Auxiliary Windows", Group, 0, 1.0f}, // 76
    {"Aux Background", 0, 0xFFFFFF, 1.0f}, // 77
    {"Aux Row Background", 0, 0x000000, 1.0f}, // 78
    {"Aux Font", 0, 0x000000, 1.0f}, // 79
    {"Piano", Group, 0, 1.0f}, // 80
    {"WhiteKeys", 0, 0xFFFFFF, 1.0f}, // 81
    {"BlackKeys", 0, 0x000000, 1.0f}, // 82
    {"KeyText", 0, 0x010101, 1.0f}, // 83
    {"Vibrato", Group, 0, 1.0f}, // 84
    {"VibratoRateLine", HasWidth, 0x2EC433, 3.0f}, // 85
    {"VibratoExtentLine", HasWidth, 0xC42E33, 3.0f}, // 86
    {"Shortterm Audio EGG", Group, 0, 1.0f}, // 87
    {"ShortTermAudioEGG Background", 0, 0x000000, 1.0f}, // 88
    {"EGGandAudioLine", HasWidth, 0xE4E4E4, 1.0f}, // 89
    {"DerivativeLine", HasWidth, 0x009F00, 1.0f}, // 90
    {"DEGGMinimumLine", HasWidth, 0x008080, 1.0f}, // 91
    {"DEGGMaximumLine", HasWidth, 0x800080, 1.0f}, // 92
    {"MeasurementLine", HasWidth, 0xD47400, 1.0f}, // 93
    {"CriterionLevelLine", HasWidth, 0xD47400, 1.0f}, // 94
    {"EGG History", Group, 0, 1.0f}, // 95
    {"EGG History Background", 0, 0x000000, 1.0f}, // 96
    {"CQHistoryLine", HasWidth, 0xE4E4E4, 1.0f}, // 97
    {"DEGGMinimumHistoryLine", HasWidth, 0x008080, 1.0f}, // 98
    {"DEGGMaximumHistoryLine", HasWidth, 0x800080, 1.0f}, // 99
    {"Image Export", Group, 0, 1.0f}, // 100
    {"ExportAreaFrameLine", HasWidth, 0xFFFF00, 3.0f}, // 101
    {"WindowCornerBackground", 0, 0xFFFFFF, 1.0f}, // 102
    {"Toolbar", Group, 0, 1.0f}, // 103
    {"Note Combo Low", 0, 0xB9BBFF, 1.0f}, // 104
    {"Note Combo High", 0, 0xFFBBB9, 1.0f}, // 105
};

// Swaps the outer two bytes and leaves green in place: 0x47B6F0 becomes 0xF0B647. The truth value
// row, 0x010000, becomes plain 1 this way.
int rgbToColor(int rgb)
{
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
} // namespace

// Name ids and flags are set here because setDefaults touches neither directly. The widths also
// need a start value here, since setDefaults returns before the widths when the table is linked.
ColorTable::ColorTableInstance::ColorTableInstance(bool linkedTable, bool fromDefaults)
    : isLinkedTable(linkedTable)
{
    for (int i = 0; i < entryCount; ++i) {
        colors[i] = 0;
        nameIds[i] = firstNameId + i;
        flags[i] = entryTable[i].flags;
        lineWidths[i] = 1.0f;
    }
    setDefaults(fromDefaults);
}

ColorTable::ColorTableInstance::~ColorTableInstance() = default;

// Runs in layers: factory values first, then, if asked, a copy of the defaults table over them.
// For a linked table fromDefaults has no effect, because unset is its only default state.
void ColorTable::ColorTableInstance::setDefaults(bool fromDefaults)
{
    if (isLinkedTable) {
        for (int& color : colors)
            color = notSet;
        return;
    }
    for (int i = 0; i < entryCount; ++i) {
        colors[i] = rgbToColor(entryTable[i].rgb);
        lineWidths[i] = entryTable[i].lineWidth;
    }
    // The flag is tested before defaults() is called, and that order matters: the defaults table
    // is itself built through this method with the flag false, and calling defaults() then would
    // re-enter the initialisation of its own static. The address test covers a later reset of the
    // defaults table, which stays at the factory values.
    if (fromDefaults && this != &ColorTable::defaults())
        copyBlockFrom(ColorTable::defaults());
}

// Copies the entry arrays and the linked flag, so the target also takes on the source's kind. The
// file version is not copied.
void ColorTable::ColorTableInstance::copyBlockFrom(const ColorTableInstance& other)
{
    // memcpy must not be given overlapping blocks, so copying a table onto itself stops here.
    if (this == &other)
        return;
    std::memcpy(colors, other.colors, sizeof colors);
    std::memcpy(nameIds, other.nameIds, sizeof nameIds);
    std::memcpy(flags, other.flags, sizeof flags);
    std::memcpy(lineWidths, other.lineWidths, sizeof lineWidths);
    isLinkedTable = other.isLinkedTable;
}

void ColorTable::ColorTableInstance::readFromXML(const AdvXMLParser::Element& element)
{
    // The reset comes before the null test, so a missing element gives a default table and not the
    // previous contents.
    setDefaults(true);
    if (AdvXMLParser::isNull(&element))
        return;
    for (const AdvXMLParser::XMLNode* node : element.children) {
        if (!node->isType(AdvXMLParser::ELEMENT_NODE) || node->getName() != "Color")
            continue;
        const auto& color = *static_cast<const AdvXMLParser::Element*>(node);
        const AdvXMLParser::Attribute* name = color.getAttribute("name");
        const AdvXMLParser::Attribute* value = color.getAttribute("value");
        if (AdvXMLParser::isNull(name) || AdvXMLParser::isNull(value))
            continue;
        // An unknown name is skipped and the rest is still read. If a name occurs twice, the later
        // colour wins.
        const int index = findEntry(name->getValue());
        if (index < 0)
            continue;
        const int parsed = hexToColor(value->getValue());
        // A truth value keeps its bare number, so 010000 reads as 1. Other entries get a full top
        // byte, which colorToHex and getQColor ignore.
        colors[index] = (flags[index] & TruthValue) ? parsed : (parsed | int(0xFF000000u));
        if (flags[index] & HasWidth) {
            float width = lineWidths[index];
            readXMLAttribute(width, color, "width");
            // A pen width comes from the file: keep it a drawable size.
            if (std::isfinite(width))
                lineWidths[index] = std::min(std::max(width, 0.0f), maxLineWidth);
            // Older files stored a thinner pitch line than the views now draw.
            if (index == PitchLine && currentFileVersion <= 5)
                lineWidths[index] = 3.0f;
        }
    }
}

// Unset entries are left out, so a linked table writes just its overrides; reading it back begins
// with everything unset and restores the same selection.
void ColorTable::ColorTableInstance::writeToXML(AdvXMLParser::Element& element) const
{
    for (int i = 0; i < entryCount; ++i) {
        if ((flags[i] & GroupHeading) || colors[i] == notSet)
            continue;
        AdvXMLParser::Element& color = *element.addElement("Color");
        // The name comes from the fixed rows and not from nameIds, because readFromXML looks it up
        // there again.
        AdvXMLParser::setNodeText(color.getOrAddAttribute("name"), entryTable[i].name);
        AdvXMLParser::setNodeText(color.getOrAddAttribute("value"), colorToHex(colors[i]));
        if (flags[i] & HasWidth)
            color.getOrAddAttribute("width")->setFloat(lineWidths[i]);
    }
}

std::string ColorTable::ColorTableInstance::getRootElementName() const
{
    return "ColorTable";
}

// The unsigned comparison also catches a negative index passed by a caller, which wraps to a huge
// value and yields the empty name.
const char* ColorTable::getEntryName(unsigned int index)
{
    return index < unsigned(entryCount) ? entryTable[index].name : "";
}

// Exact, case-sensitive search that also finds group headings; -1 means no such entry.
int ColorTable::findEntry(const std::string& name)
{
    for (int i = 0; i < entryCount; ++i) {
        if (name == entryTable[i].name)
            return i;
    }
    return -1;
}

// Unlike getEntryName, this and the next two getters do not check the index, which must be below
// entryCount.
int ColorTable::getFactoryColor(unsigned int index)
{
    return rgbToColor(entryTable[index].rgb);
}

int ColorTable::getFactoryFlags(unsigned int index)
{
    return entryTable[index].flags;
}

float ColorTable::getFactoryLineWidth(unsigned int index)
{
    return entryTable[index].lineWidth;
}

// Takes the low byte first, so red leads the text: 0xF0B647 gives 47B6F0. The top byte is dropped.
std::string ColorTable::colorToHex(int color)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text(6, '0');
    for (int channel = 0; channel < 3; ++channel) {
        const int value = (color >> (8 * channel)) & 0xFF;
        text[2 * channel] = digits[value >> 4];
        text[2 * channel + 1] = digits[value & 0xF];
    }
    return text;
}

// Reads up to three channels, red first, of one or two digits each. Blanks may precede a channel,
// so "FF8000" and "FF 80 0" both give 0x0080FF.
int ColorTable::hexToColor(const std::string& text)
{
    int channels[3] = {0, 0, 0};
    std::size_t pos = 0;
    for (int channel = 0; channel < 3; ++channel) {
        while (pos < text.size() && isBlank(text[pos]))
            ++pos;
        int value = 0;
        int digits = 0;
        while (digits < 2 && pos < text.size() && CharacterCodes::hexDigitValue(text[pos]) >= 0) {
            value = value * 16 + CharacterCodes::hexDigitValue(text[pos]);
            ++pos;
            ++digits;
        }
        // Text that ends early or holds another character stops the reading here; the channels not
        // reached stay 0 and nothing is reported.
        if (digits == 0)
            break;
        channels[channel] = value;
    }
    return channels[0] | (channels[1] << 8) | (channels[2] << 16);
}

// Built with fromDefaults false, as it cannot copy from itself while under construction.
ColorTable::ColorTableInstance& ColorTable::defaults()
{
    static ColorTableInstance table(false, false);
    return table;
}

// The first call builds the defaults table too, since the constructor copies from it.
ColorTable::ColorTableInstance& ColorTable::instance()
{
    static ColorTableInstance table(false, true);
    return table;
}

QColor ColorTable::getQColor(unsigned int index)
{
    const int color = getColor(index);
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

int ColorTable::getLineWidthPixels(unsigned int index)
{
    // lrint normally rounds an exact half to the even number, so 2.5 would give 2; the tiny
    // addition tips it over to 3.
    return int(std::lrint(CDPI::getInstance().scaleX(double(getLineWidth(index))) + 1e-11));
}

// Replaces colours only; line widths come from the base. Passing the live table as the base keeps
// overrides applied earlier wherever the new linked table has none, so a clean switch between maps
// needs a base without them.
void ColorTable::applyLinkedColors(const ColorTableInstance& base, const ColorTableInstance& linked)
{
    ColorTableInstance& live = instance();
    // The base may be the live table itself; build the result aside.
    ColorTableInstance result(base);
    for (int i = 0; i < entryCount; ++i) {
        if (linked.colors[i] != notSet)
            result.colors[i] = linked.colors[i];
    }
    // Copying the block replaces the contents in place, so references handed out by instance()
    // stay valid.
    live.copyBlockFrom(result);
}
