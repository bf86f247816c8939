/*
 * Moves the vowel set between memory and its XML element: reading drops the old vowels and builds
 * new ones from the child elements, writing appends one child per vowel, and both run under a
 * locale guard.
 */
#include "settings/IPAChartData.h"

#include "foundation/StringTable.h"
#include "settings/SettingsLocaleGuard.h"
#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

IPAChartData::IPAChartData() = default;

IPAChartData::~IPAChartData() = default;

void IPAChartData::readFromXML(const AdvXMLParser::Element& element)
{
    // The guard stays in place until the function returns, so it must be created before the first
    // number is parsed.
    SettingsLocaleGuard guard;
    description = StringTable::translateUserContent(element.getAttribute("description")->getValue());
    category = StringTable::translateUserContent(element.getAttribute("category")->getValue());
    readXMLAttribute(readOnly, element, "readOnly");
    readXMLAttribute(isDefault, element, "isDefault");

    // Without this, reading into a chart that already has vowels would append to them.
    vowels.clear();
    for (const AdvXMLParser::XMLNode* node : element.children) {
        if (!node->isType(AdvXMLParser::ELEMENT_NODE))
            continue;
        // Checked before the child is read: with 1024 vowels stored, the next element ends the
        // loop, while text and comment nodes never count.
        if (vowels.size() >= kMaxVowels)
            break;
        const auto& child = *static_cast<const AdvXMLParser::Element*>(node);
        // A new object for each child, so no symbol or frequency carries over from the previous
        // vowel.
        Vowel vowel;
        readXMLAttribute(vowel.c, child, "c");
        // The float reader parses as atof does, in the C form whatever the locale.
        readXMLAttribute(vowel.f1, child, "f1");
        readXMLAttribute(vowel.f2, child, "f2");
        vowels.push_back(vowel);
    }
}

void IPAChartData::writeToXML(AdvXMLParser::Element& element) const
{
    SettingsLocaleGuard guard;
    AdvXMLParser::setNodeText(element.getOrAddAttribute("description"), description);
    AdvXMLParser::setNodeText(element.getOrAddAttribute("category"), category);
    element.getOrAddAttribute("readOnly")->setBool(readOnly);
    element.getOrAddAttribute("isDefault")->setBool(isDefault);
    for (const Vowel& vowel : vowels) {
        AdvXMLParser::Element& child = *element.addElement("Vowel");
        AdvXMLParser::setNodeText(child.getOrAddAttribute("c"), vowel.c.toStdString());
        child.getOrAddAttribute("f1")->setFloat(vowel.f1);
        child.getOrAddAttribute("f2")->setFloat(vowel.f2);
    }
}

std::string IPAChartData::getRootElementName() const
{
    return "IPAChart";
}
