/*
 * Holds the factory fonts and turns table entries into QFonts, line heights and XML. Sizes arrive
 * either as other platforms' points, which are multiplied by 4/3, or already in this system's
 * unit, and the table keeps them in the latter. A definition row's position is the entry's index
 * and sets its name id, while its name is the key in files.
 */
#include "settings/FontTable.h"

#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QString>

#include <algorithm>
#include <cmath>

namespace
{
// The first string-table id of the entries' display names.
constexpr int fontFirstNameId = 183;

struct FontDefinition
{
    const char* name;
    const char* face;
    double points; // as other platforms give it
    bool bold;
};

// The order must match FontTable::Entry, whose values index this array. Names are compared exactly
// on reading, so renaming one makes stored entries under the old name be skipped.
const FontDefinition fontTable[FontTable::entryCount] = {
    {"SliderLabel", "AccidentSansSerif3", 9, false},
    {"Scales", "Arial", 8, false},
    {"Piano", "Arial", 8, false},
    {"StaffView", "Verdana", 18, false},
    {"Markers", "Arial", 8, false},
    {"PitchDisplay", "AccidentSansSerif3", 20, true},
    {"Vowel Chart", "Doulos SIL", 16, false},
    {"Harmonic Vowels", "Arial", 10, false},
    {"Analysis View", "Tahoma", 9, false},
    {"EGG Display", "Arial", 9, false},
};

bool haveGuiApplication()
{
    // A plain QCoreApplication, or no application at all, gives null here; QFontMetrics needs the
    // GUI kind.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

bool usableSize(double size)
{
    // The finite test is needed because std::min(NaN, maxFontSize) gives NaN, so the later clamp
    // would not catch it.
    return std::isfinite(size) && size > 0.0;
}

void resetTo(QFont& font, const std::string& face)
{
    // Assigning a fresh QFont drops the size, weight and italics left from earlier use.
    font = QFont();
    font.setFamily(QString::fromStdString(face));
    font.setStyleHint(FontTable::styleHintFor(face));
}

void setPointSize(QFont& font, double size)
{
    // QFont refuses sizes of 0 and below with a warning and keeps its own.
    if (usableSize(size))
        font.setPointSizeF(std::min(size, FontTable::maxFontSize));
}
} // namespace

// Nine points, for example, are stored as 9 * 4/3 = 12.
FontTable::Font::Font(const std::string& face, bool bold, double pointSize)
    : face(face)
    , size(pointSize * pointsToPixels)
    , bold(bold)
{
}

void FontTable::Font::applyTo(QFont& font, double scale) const
{
    // Must come first, since it discards size and weight. If size * scale is unusable, the
    // application's default size remains.
    resetTo(font, face);
    setPointSize(font, size * scale);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
}

QFont FontTable::Font::toQFont() const
{
    QFont font;
    applyTo(font, 1.0);
    return font;
}

int FontTable::Font::height() const
{
    // An estimate at 96 pixels and 72 points to the inch: size 12 gives 12 * 96 / 72 = 16 pixels.
    if (!haveGuiApplication())
        return usableSize(size) ? int(std::ceil(std::min(size, maxFontSize) * 96.0 / 72.0)) : 0;
    return QFontMetrics(toQFont()).height();
}

void FontTable::Font::applyFittingHeight(QFont& font, double h) const
{
    resetTo(font, face);
    setPointSize(font, h);
    // Without a GUI application nothing can be measured, so the font stays at size h, clamped to
    // maxFontSize.
    if (!haveGuiApplication() || !usableSize(h))
        return;
    // The first try uses h with its fraction, the next n - 1: for h = 12.5 the sizes are 12.5, 11,
    // 10 and so on. The last one tried is 1, even if its line is still too tall.
    int n = int(std::min(h, maxFontSize));
    while (QFontMetrics(font).height() > h && n >= 2) {
        --n;
        font.setPointSizeF(n);
    }
}

void FontTable::Font::setFromQFont(const QFont& font)
{
    face = font.family().toStdString();
    // A font sized in pixels has no point size (-1).
    const double points = font.pointSizeF();
    // A font sized in pixels leaves the entry's size as it was, while face and bold still change.
    if (usableSize(points))
        size = std::min(points, maxFontSize);
    // On this weight scale QFont::Medium is 57 and DemiBold 63, so medium counts as not bold.
    bold = font.weight() > 57;
}

FontTable::FontTableInstance::FontTableInstance()
{
    for (int i = 0; i < entryCount; ++i)
        nameIds[i] = fontFirstNameId + i;
    setDefaults();
}

FontTable::FontTableInstance::~FontTableInstance() = default;

void FontTable::FontTableInstance::setDefaults()
{
    for (int i = 0; i < entryCount; ++i)
        fonts[i] = getFactoryFont(unsigned(i));
}

void FontTable::FontTableInstance::setFontFromQFont(unsigned int index, const QFont& font)
{
    fonts[index].setFromQFont(font);
}

void FontTable::FontTableInstance::readFromXML(const AdvXMLParser::Element& element)
{
    // Runs before the null check, so a missing element gives the factory fonts rather than the
    // previous ones.
    setDefaults();
    if (AdvXMLParser::isNull(&element))
        return;
    for (const AdvXMLParser::XMLNode* node : element.children) {
        if (!node->isType(AdvXMLParser::ELEMENT_NODE) || node->getName() != "Font")
            continue;
        const auto& fontElement = *static_cast<const AdvXMLParser::Element*>(node);
        const int index = findEntry(fontElement.getAttribute("name")->getValue());
        if (index < 0)
            continue;
        Font& font = fonts[index];
        readXMLAttribute(font.face, fontElement, "face");
        const AdvXMLParser::Attribute* sizeAttribute = fontElement.getAttribute("size");
        // Read into a local so that an unusable value never reaches the entry.
        double size = font.size;
        readXMLAttribute(size, fontElement, "size");
        readXMLAttribute(font.bold, fontElement, "bold");
        // Without this test, an entry that has neither "size" nor the "os" marker would have its
        // factory size converted a second time, 12 becoming 16.
        const bool sizeRead = !AdvXMLParser::isNull(sizeAttribute) && !sizeAttribute->getValue().empty();
        if (sizeRead && usableSize(size)) {
            // Files from other platforms give point sizes.
            if (fontElement.getAttribute("os")->getValue() != "osx")
                size *= pointsToPixels;
            // Clamped after the conversion, so the limit is in this system's unit: 900 points
            // become 1200 and are kept as 1000.
            font.size = std::min(size, maxFontSize);
        }
    }
}

void FontTable::FontTableInstance::writeToXML(AdvXMLParser::Element& element) const
{
    for (int i = 0; i < entryCount; ++i) {
        AdvXMLParser::Element& fontElement = *element.addElement("Font");
        AdvXMLParser::setNodeText(fontElement.getOrAddAttribute("name"), fontTable[i].name);
        AdvXMLParser::setNodeText(fontElement.getOrAddAttribute("face"), fonts[i].face);
        fontElement.getOrAddAttribute("size")->setDouble(fonts[i].size);
        fontElement.getOrAddAttribute("bold")->setBool(fonts[i].bold);
        // Sizes are written in this system's unit; without the marker the next reading would
        // multiply them by 4/3 again.
        AdvXMLParser::setNodeText(fontElement.getOrAddAttribute("os"), "osx");
    }
}

std::string FontTable::FontTableInstance::getRootElementName() const
{
    return "FontTable";
}

const char* FontTable::getEntryName(unsigned int index)
{
    return index < unsigned(entryCount) ? fontTable[index].name : "";
}

int FontTable::findEntry(const std::string& name)
{
    if (name.empty())
        return -1;
    for (int i = 0; i < entryCount; ++i) {
        if (name == fontTable[i].name)
            return i;
    }
    return -1;
}

FontTable::Font FontTable::getFactoryFont(unsigned int index)
{
    // The caller must pass an index below entryCount; only getEntryName checks it.
    const FontDefinition& definition = fontTable[index];
    return Font(definition.face, definition.bold, definition.points);
}

QFont::StyleHint FontTable::styleHintFor(const std::string& face)
{
    if (face == "Doulos SIL")
        return QFont::Serif;
    if (face == "AccidentSansSerif3" || face == "Arial" || face == "Verdana" || face == "Tahoma")
        return QFont::SansSerif;
    return QFont::AnyStyle;
}

FontTable::FontTableInstance& FontTable::instance()
{
    static FontTableInstance table;
    return table;
}
