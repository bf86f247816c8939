#pragma once
// Where the auxiliary (dockable) windows of the main window were: per window
// name, whether it floats, is shown or shares a tab group, its dock area,
// its rectangle and its size relative to the main window.
//
// The global options record owns one; stored profiles carry the layout
// through a proxy that exchanges a temporary layout with the main window.
// XML: element "AuxWindowLayout", one child "AuxWindowData" (attribute
// "name", child "Rect" with "l", "t", "r", "b") per window in ascending byte
// order of the names.
//
// Reading clears the map and takes every child element, whatever its name; a
// second element with a name already read updates the same record, and an
// attribute that is absent or empty leaves its field as it was. At most
// maximumWindows records are read; elements of further new names are
// ignored, while elements of names already read still update them. Never throws
// on bad values. A plain value; GUI thread only.
#include "settings/IntRect.h"
#include "settings/LoadableFromXML.h"

#include <map>
#include <string>
#include <utility>

namespace Options
{

struct AuxWindowData
{
    IntRect rect;
    bool isFloating = false;
    bool isVisible = false;
    bool isTabified = false;
    float relPosX = 0.0f;
    float relPosY = 0.0f;
    float relWidth = 0.0f;
    float relHeight = 0.0f;
    int zIndex = 0;
    int dockArea = 2; // as Qt's dock areas: 1 left, 2 right, 4 top, 8 bottom
};

class AuxWindowLayout : public LoadableFromXML
{
public:
    static constexpr int maximumWindows = 256;

    AuxWindowLayout() = default;
    ~AuxWindowLayout() override;

    // The record of that name, or a shared default record; never inserts.
    const AuxWindowData& getData(const std::string& name) const;
    // The record of that name, inserted with defaults when absent (second:
    // whether it was inserted).
    std::pair<AuxWindowData*, bool> getOrCreate(const std::string& name);

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;

    std::map<std::string, AuxWindowData> windows;
};

} // namespace Options
