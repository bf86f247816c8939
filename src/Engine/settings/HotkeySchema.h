#pragma once
// A keyboard-shortcut scheme: one hot-key table under a name in the global
// collection `hotkeySchemes` ("HotkeySchemaTable", one "HotkeySchema" per
// scheme), edited on the keyboard-shortcuts page and copied into the live
// table (HotkeyTable.h) when it is the current scheme.
//
// XML: the table in the child "Hotkeys2", then "readOnly" and "isDefault".
// Only "Hotkeys2" is recognised: a scheme that keeps its table under any
// other name reads as a scheme without keys. Reading never fails. A plain
// value; GUI thread only.
#include "settings/HotkeyTableInstance.h"
#include "settings/LoadableFromXML.h"
#include "settings/SchemaManager.h"
#include "settings/SchemeCollectionTraits.h"
#include "settings/TranslateNames.h"

#include <string>

class HotkeySchema : public LoadableFromXML
{
public:
    HotkeySchema();
    ~HotkeySchema() override;

    // Every key empty, no profile bound; the flags are kept.
    void clear();
    // What the collection gives a "Standard" scheme made when a defaults file
    // holds none: a table without keys (the standard keys come from the file).
    void setDefaults();

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;

    HotkeyTable::HotkeyTableInstance table;
    bool readOnly = false;
    bool isDefault = false;
};

template <>
struct SchemeCollectionTraits<HotkeySchema> : SchemeCollectionKeepAll
{
    static constexpr const char* tableElementName = "HotkeySchemaTable";
    static constexpr const char* schemeElementName = "HotkeySchema";
};

using HotkeySchemaManager = SchemaManager<HotkeySchema, IsNotCategorized, TranslateNames>;

// The keyboard-shortcut schemes, constructed empty before main and filled by
// the settings files.
extern HotkeySchemaManager hotkeySchemes;
