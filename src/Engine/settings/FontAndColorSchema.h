#pragma once
// One font-and-colour scheme: a colour table and the ten interface fonts,
// with the scheme flags. Kept in fontAndColorSchemes (element
// "FontAndColorSchema"), edited on the fonts-and-colours page and carried in
// settings profiles.
//
// XML: children "Colors" (the colour table) and "Fonts" (the font table),
// attributes "readOnly" and "isDefault". "isStandard" is read, never written:
// a scheme read with "isStandard" "true" (only the defaults file has one)
// copies its colours into ColorTable::defaults, so every colour table that
// starts from the defaults afterwards, scheme tables read later included,
// starts from the standard scheme's colours.
//
// Applying a scheme to the live tables is its callers' work:
// ColorTable::applyLinkedColors(scheme.colorTable, current map's linked
// colours), then FontTable::instance() = scheme.fontTable.
//
// GUI thread only. Reading never fails; a missing "Colors" or "Fonts" leaves
// the defaults' colours or the factory fonts.
#include "settings/ColorTable.h"
#include "settings/FontTable.h"
#include "settings/LoadableFromXML.h"

#include <string>

class FontAndColorSchema : public LoadableFromXML
{
public:
    FontAndColorSchema();
    ~FontAndColorSchema() override;
    FontAndColorSchema(const FontAndColorSchema&) = default;
    FontAndColorSchema& operator=(const FontAndColorSchema&) = default;

    // Colours from ColorTable::defaults and the factory fonts; the flags stay.
    void resetToDefaults();
    // The name the scheme collection calls resetToDefaults by.
    void setDefaults() { resetToDefaults(); }

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;

    ColorTable::ColorTableInstance colorTable;
    FontTable::FontTableInstance fontTable;
    bool isStandard = false;
    bool readOnly = false;
    bool isDefault = false;
};
