/*
 * Keeps one placement record per window name and moves the whole set to and from XML. Lookups come
 * in two kinds: getData() answers with a default record for an unknown name, while getOrCreate()
 * inserts one, which is also how reading fills the map. Reading replaces the previous set, so
 * references and pointers obtained earlier do not outlive it.
 */
#include "settings/AuxWindowLayout.h"

#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

namespace Options
{

AuxWindowLayout::~AuxWindowLayout() = default;

const AuxWindowData& AuxWindowLayout::getData(const std::string& name) const
{
    // One constant record serves all unknown names, so the returned reference stays valid after
    // the call. A caller cannot tell an unknown window from one that has default values.
    static const AuxWindowData defaultData;
    const auto found = windows.find(name);
    return found == windows.end() ? defaultData : found->second;
}

std::pair<AuxWindowData*, bool> AuxWindowLayout::getOrCreate(const std::string& name)
{
    // try_emplace leaves an existing record untouched. Map nodes do not move, so the pointer
    // survives later insertions, until the record is removed or the map cleared. The limit
    // maximumWindows is applied by readFromXML(), not here.
    auto inserted = windows.try_emplace(name);
    return {&inserted.first->second, inserted.second};
}

void AuxWindowLayout::readFromXML(const AdvXMLParser::Element& element)
{
    windows.clear();
    for (const AdvXMLParser::XMLNode* child : element.children) {
        // Text and other nodes have to be skipped before the cast below, which is valid for
        // elements only.
        if (!child->isType(AdvXMLParser::ELEMENT_NODE))
            continue;
        const auto& record = static_cast<const AdvXMLParser::Element&>(*child);
        // Stays empty when the attribute is missing, so elements without a name all share the
        // record under the empty key.
        std::string name;
        readXMLAttribute(name, record, "name");
        // The bound is on records, so a repeated name still updates its
        // record however many new names came before it.
        if (windows.size() >= static_cast<std::size_t>(maximumWindows) && windows.count(name) == 0)
            continue;
        AuxWindowData& data = *getOrCreate(name).first;

        const auto* rect = static_cast<const AdvXMLParser::Element*>(record.getElement("Rect"));
        // Without a "Rect" child the rectangle keeps its value: the default for a new name, or
        // what an earlier element of the same name gave.
        if (!AdvXMLParser::isNull(rect)) {
            readXMLAttribute(data.rect.l, *rect, "l");
            readXMLAttribute(data.rect.t, *rect, "t");
            readXMLAttribute(data.rect.r, *rect, "r");
            readXMLAttribute(data.rect.b, *rect, "b");
        }
        readXMLAttribute(data.isTabified, record, "isTabified");
        readXMLAttribute(data.isFloating, record, "isFloating");
        readXMLAttribute(data.isVisible, record, "isVisible");
        readXMLAttribute(data.dockArea, record, "dockArea");
        readXMLAttribute(data.relPosX, record, "relPosX");
        readXMLAttribute(data.relPosY, record, "relPosY");
        readXMLAttribute(data.relWidth, record, "relWidth");
        readXMLAttribute(data.relHeight, record, "relHeight");
        readXMLAttribute(data.zIndex, record, "zIndex");
    }
}

void AuxWindowLayout::writeToXML(AdvXMLParser::Element& element) const
{
    // The records are appended to what the element already holds, so pass one without window
    // records; reading would merge equal names. The map's ordering makes the output the same for
    // the same content, whatever the order of insertion.
    for (const auto& entry : windows) {
        const AuxWindowData& data = entry.second;
        AdvXMLParser::Element* record = element.addElement("AuxWindowData");
        AdvXMLParser::setNodeText(record->getOrAddAttribute("name"), entry.first);
        AdvXMLParser::Element* rect = record->getOrAddElement("Rect");
        rect->getOrAddAttribute("l")->setInt(data.rect.l);
        rect->getOrAddAttribute("t")->setInt(data.rect.t);
        rect->getOrAddAttribute("r")->setInt(data.rect.r);
        rect->getOrAddAttribute("b")->setInt(data.rect.b);
        record->getOrAddAttribute("isTabified")->setBool(data.isTabified);
        record->getOrAddAttribute("isFloating")->setBool(data.isFloating);
        record->getOrAddAttribute("isVisible")->setBool(data.isVisible);
        record->getOrAddAttribute("dockArea")->setInt(data.dockArea);
        record->getOrAddAttribute("relPosX")->setFloat(data.relPosX);
        record->getOrAddAttribute("relPosY")->setFloat(data.relPosY);
        record->getOrAddAttribute("relWidth")->setFloat(data.relWidth);
        record->getOrAddAttribute("relHeight")->setFloat(data.relHeight);
        record->getOrAddAttribute("zIndex")->setInt(data.zIndex);
    }
}

std::string AuxWindowLayout::getRootElementName() const
{
    return "AuxWindowLayout";
}

} // namespace Options
