/*
 * Presents a font and colour scheme as a property tree and reads the edited values back from it.
 * buildTree copies the scheme into shown, creates the rows and records a property pointer by table
 * index for each one. loadSchema and storeSchema then work through these pointers alone, a null
 * pointer meaning that the entry has no such row. A scheme with other headings or flags therefore
 * needs buildTree, not loadSchema.
 */
#include "customize/CustomizeFontsAndColorsCtrl.h"

#include "drawing/DeviceContextHelpers.h"
#include "foundation/StringTable.h"

namespace
{
constexpr auto fontsText = static_cast<StringTable::StringID>(529);
constexpr auto colorsText = static_cast<StringTable::StringID>(530);
// Used as a suffix to an entry's own name, so that a colour row and its width row can be told
// apart.
constexpr int thicknessText = 182;

QFont shownFont(const FontTable::Font& font)
{
    QFont qfont;
    font.applyTo(qfont, 1.0);
    return qfont;
}
} // namespace

CustomizeFontsAndColorsCtrl::CustomizeFontsAndColorsCtrl(QWidget* parent)
    : CustomizeUIPropertyCtrl(parent)
{
}

CustomizeFontsAndColorsCtrl::~CustomizeFontsAndColorsCtrl() = default;

// Has to follow clearAll, which removes the rows these pointers refer to. addFontProperty also
// depends on it: a stale font pointer would be written to before the new row is created.
void CustomizeFontsAndColorsCtrl::clearPointers()
{
    for (int i = 0; i < ColorTable::entryCount; ++i) {
        colorProperties[i] = nullptr;
        thicknessProperties[i] = nullptr;
        switchProperties[i] = nullptr;
    }
    for (Property*& font : fontProperties)
        font = nullptr;
}

// Folds the sub-rows of a property; one that has no row in the tree yet is skipped.
void CustomizeFontsAndColorsCtrl::collapse(Property* property)
{
    const QList<PropertyGrid::BrowserItem*> rows = items(property);
    if (!rows.isEmpty())
        setExpanded(rows.first(), false);
}

void CustomizeFontsAndColorsCtrl::buildTree(const FontAndColorSchema& scheme)
{
    // The previous state is kept and put back at the end, so a caller that has already suppressed
    // notifications stays suppressed.
    const bool wasSuppressed = setSuppressNotifications(true);
    clearAll();
    clearPointers();
    clearPropertyOrder();
    // Must come before any row is added, because the helpers below read names and values from
    // shown and not from the parameter.
    shown = scheme;

    Property* fonts = addGroupProperty(nullptr, fontsText);
    for (int font = 0; font < FontTable::entryCount; ++font)
        addFontProperty(fonts, font, false);

    Property* colors = addGroupProperty(nullptr, colorsText);
    // Entries belong to the nearest heading above them in the table, so their order matters; an
    // entry ahead of the first heading would be added with a null group.
    Property* group = nullptr;
    const ColorTable::ColorTableInstance& table = shown.colorTable;
    for (int entry = 0; entry < ColorTable::entryCount; ++entry) {
        const int flags = table.flags[entry];
        // The tests run in order of precedence: a heading gets no value row, and an entry with
        // both a line width and a truth value becomes a colour with a thickness, not a switch.
        if (flags & ColorTable::GroupHeading)
            group = addGroupProperty(colors, StringTable::currentString(table.nameIds[entry]));
        else if (flags & ColorTable::HasLineWidth)
            addColorAndThicknessProperties(group, entry);
        else if (flags & ColorTable::TruthValue)
            addSwitchProperty(group, entry);
        else
            addColorProperty(group, entry);
    }
    setSuppressNotifications(wasSuppressed);
}

void CustomizeFontsAndColorsCtrl::addColorProperty(Property* group, int entry)
{
    const ColorTable::ColorTableInstance& table = shown.colorTable;
    Property* property = addValueProperty(group, StringTable::currentString(table.nameIds[entry]),
                                          deviceContextColor(table.colors[entry]));
    colorProperties[entry] = property;
    collapse(property);
}

void CustomizeFontsAndColorsCtrl::addColorAndThicknessProperties(Property* group, int entry)
{
    addColorProperty(group, entry);
    const ColorTable::ColorTableInstance& table = shown.colorTable;
    Property* thickness = addValueProperty(
        group, StringTable::currentString(table.nameIds[entry]) + StringTable::currentString(thicknessText),
        static_cast<double>(table.lineWidths[entry]));
    thicknessProperties[entry] = thickness;
    collapse(thickness);
}

// A switch is kept in the low byte of the entry's colour: 0x000001 shows as on, while 0x00FF00
// shows as off because its low byte is 0.
void CustomizeFontsAndColorsCtrl::addSwitchProperty(Property* group, int entry)
{
    const ColorTable::ColorTableInstance& table = shown.colorTable;
    switchProperties[entry] =
        addValueProperty(group, StringTable::currentString(table.nameIds[entry]), (table.colors[entry] & 0xFF) != 0);
}

// Serves both building and refreshing. While building, the pointer is null and a new row is made;
// with refreshOnly, an existing row gets the value and group is not used, so it may be null.
void CustomizeFontsAndColorsCtrl::addFontProperty(Property* group, int font, bool refreshOnly)
{
    const QFont value = shownFont(shown.fontTable.fonts[font]);
    if (fontProperties[font])
        fontProperties[font]->setValue(value);
    if (refreshOnly)
        return;
    Property* property = addValueProperty(group, StringTable::currentString(shown.fontTable.nameIds[font]), value);
    fontProperties[font] = property;
    collapse(property);
}

// Updates values in place, which keeps the rows and their folding. Notifications are suppressed so
// that loading is not reported as an edit by the user.
void CustomizeFontsAndColorsCtrl::loadSchema(const FontAndColorSchema& scheme)
{
    const bool wasSuppressed = setSuppressNotifications(true);
    shown = scheme;
    const ColorTable::ColorTableInstance& table = shown.colorTable;
    for (int entry = 0; entry < ColorTable::entryCount; ++entry) {
        if (colorProperties[entry])
            colorProperties[entry]->setValue(deviceContextColor(table.colors[entry]));
        if (thicknessProperties[entry])
            thicknessProperties[entry]->setValue(static_cast<double>(table.lineWidths[entry]));
        if (switchProperties[entry])
            switchProperties[entry]->setValue((table.colors[entry] & 0xFF) != 0);
    }
    for (int font = 0; font < FontTable::entryCount; ++font)
        addFontProperty(nullptr, font, true);
    setSuppressNotifications(wasSuppressed);
}

// Writes just the entries that have a row; headings and other entries in target keep what they
// held, so target should start as a full scheme.
void CustomizeFontsAndColorsCtrl::storeSchema(FontAndColorSchema& target) const
{
    ColorTable::ColorTableInstance& table = target.colorTable;
    for (int entry = 0; entry < ColorTable::entryCount; ++entry) {
        const auto index = static_cast<unsigned int>(entry);
        if (colorProperties[entry])
            table.setColor(index, colorRefOf(colorProperties[entry]->value()));
        // Widths are edited as double but stored as float, so digits beyond float precision are
        // lost here.
        if (thicknessProperties[entry])
            table.setLineWidth(index, static_cast<float>(thicknessProperties[entry]->value().toDouble()));
        if (switchProperties[entry])
            table.setColor(index, switchProperties[entry]->value().toBool() ? 1 : 0);
    }
    for (int font = 0; font < FontTable::entryCount; ++font) {
        if (!fontProperties[font])
            continue;
        const QVariant value = fontProperties[font]->value();
        // A value that cannot be read as a font falls back to a default-constructed QFont, the
        // application's default font.
        const QFont qfont = value.canConvert<QFont>() ? value.value<QFont>() : QFont();
        target.fontTable.setFontFromQFont(static_cast<unsigned int>(font), qfont);
    }
}
