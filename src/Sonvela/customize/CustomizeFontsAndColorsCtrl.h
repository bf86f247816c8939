#pragma once
// The property tree of the fonts-and-colours page: group "Fonts" with the
// ten interface fonts, then group "Colors" with one sub-group per heading of
// the colour table and, under it, a colour row per entry (followed by its
// "...Thickness" row where the entry has a line width) or a check box for
// the switch entry. A built tree has 151 properties with ordinals in
// creation order (0 "Fonts", 1..10 the fonts, 11 "Colors", 12 "General").
//
// buildTree rebuilds from a scheme, loadSchema puts another scheme's values
// into the rows (no row is made or deleted, so expansion and ordinals
// stay), storeSchema writes the shown values into a scheme and touches
// nothing else of it (headings, name ids, flags, the scheme flags keep what
// the target held). Colours are stored opaque; a switch stores exactly 1 or
// 0; fonts go through FontTableInstance::setFontFromQFont. Building and
// loading never notify the client. GUI thread only.
#include "customize/CustomizeUIPropertyCtrl.h"

#include "settings/ColorTable.h"
#include "settings/FontAndColorSchema.h"
#include "settings/FontTable.h"

class CustomizeFontsAndColorsCtrl : public CustomizeUIPropertyCtrl
{
    Q_OBJECT
public:
    explicit CustomizeFontsAndColorsCtrl(QWidget* parent = nullptr);
    ~CustomizeFontsAndColorsCtrl() override;

    void buildTree(const FontAndColorSchema& scheme);
    void loadSchema(const FontAndColorSchema& scheme);
    void storeSchema(FontAndColorSchema& target) const;

    Property* colorProperty(int entry) const { return colorProperties[entry]; }
    Property* thicknessProperty(int entry) const { return thicknessProperties[entry]; }
    Property* switchProperty(int entry) const { return switchProperties[entry]; }
    Property* fontProperty(int font) const { return fontProperties[font]; }
    const FontAndColorSchema& shownScheme() const { return shown; }

private:
    void addColorProperty(Property* group, int entry);
    void addColorAndThicknessProperties(Property* group, int entry);
    void addSwitchProperty(Property* group, int entry);
    void addFontProperty(Property* group, int font, bool refreshOnly);
    void collapse(Property* property);
    void clearPointers();

    Property* colorProperties[ColorTable::entryCount] = {};
    Property* thicknessProperties[ColorTable::entryCount] = {};
    Property* switchProperties[ColorTable::entryCount] = {};
    Property* fontProperties[FontTable::entryCount] = {};
    FontAndColorSchema shown;
};
