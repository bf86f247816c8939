// The frequency scales of the shipped layouts start where their note names
// say: a logarithmic scale whose lowest note reads C0 does not run on down to
// 1 Hz, wasting the lower part of the pane on frequencies no voice has.
#include "analysis/LinLogConverter.h"
#include "xml/AdvXMLParser.h"
#include "xml/Parser.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace
{
void forEachElement(const AdvXMLParser::Element& element, const std::string& name,
                    const std::function<void(const AdvXMLParser::Element&)>& visit)
{
    if (element.getName() == name)
        visit(element);
    for (const AdvXMLParser::XMLNode* child : element.children)
        if (child->isType(AdvXMLParser::ELEMENT_NODE))
            forEachElement(*static_cast<const AdvXMLParser::Element*>(child), name, visit);
}

// The shipped default settings as a parsed document; null when the file
// cannot be read or parsed.
std::unique_ptr<AdvXMLParser::Document> shippedDefaults()
{
    QFile file(QStringLiteral(SONVELA_SHIPPED_DEFAULT_SETTINGS));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray text = file.readAll();
    AdvXMLParser::Parser parser;
    return std::unique_ptr<AdvXMLParser::Document>(parser.parse(text.constData(), text.size()));
}
} // namespace

TEST(ShippedFrequencyScales, ALogarithmicScaleStartsAtItsLowestNote)
{
    const std::unique_ptr<AdvXMLParser::Document> document = shippedDefaults();
    ASSERT_TRUE(document) << "cannot read or parse " << SONVELA_SHIPPED_DEFAULT_SETTINGS;
    // C0 less half a semitone: the lower edge of the lowest named key.
    const double lowestKeyEdge = 440.0 * std::pow(2.0, (-57.0 - 0.5) / 12.0);
    int logarithmic = 0;
    forEachElement(*document->getRoot(), "LinLog", [&](const AdvXMLParser::Element& element) {
        LinLogConverter scale;
        scale.readFromXML(element);
        if (!scale.isLogarithmic())
            return;
        ++logarithmic;
        EXPECT_GE(scale.getRequiredMin(), lowestKeyEdge * 0.999)
            << "a logarithmic layout starts at " << scale.getRequiredMin() << " Hz, below C0";
        EXPECT_GE(scale.axisToValue(scale.getAxisMin()), lowestKeyEdge * 0.99)
            << "the displayed scale runs below C0's key";
    });
    EXPECT_GE(logarithmic, 1) << "the shipped settings hold no logarithmic layout";
}

// A first start runs on the shipped settings alone, so their own frequency
// scale (not a layout's) is what the views and the toolbar's range boxes
// show: it must be the scale of the layout the file names as current.
TEST(ShippedFrequencyScales, AFirstStartUsesTheCurrentLayoutsScale)
{
    const std::unique_ptr<AdvXMLParser::Document> document = shippedDefaults();
    ASSERT_TRUE(document) << "cannot read or parse " << SONVELA_SHIPPED_DEFAULT_SETTINGS;
    const AdvXMLParser::Element& root = *document->getRoot();

    const AdvXMLParser::Element* own = nullptr;
    for (const AdvXMLParser::XMLNode* child : root.children)
        if (child->isType(AdvXMLParser::ELEMENT_NODE) &&
            static_cast<const AdvXMLParser::Element*>(child)->getName() == "LinLog")
            own = static_cast<const AdvXMLParser::Element*>(child);
    ASSERT_NE(own, nullptr) << "the shipped settings carry no frequency scale of their own: a first start "
                               "keeps the engine's built-in linear axis";

    const auto* profiles = dynamic_cast<const AdvXMLParser::Element*>(root.getElement("SettingsSchemaTable"));
    ASSERT_NE(profiles, nullptr);
    const AdvXMLParser::Attribute* current = profiles->getAttribute("current");
    ASSERT_NE(current, nullptr);
    const AdvXMLParser::Element* layoutScale = nullptr;
    forEachElement(*profiles, "SettingsSchema", [&](const AdvXMLParser::Element& schema) {
        const AdvXMLParser::Attribute* name = schema.getAttribute("name");
        if (!name || name->getValue() != current->getValue())
            return;
        if (const auto* profile = dynamic_cast<const AdvXMLParser::Element*>(schema.getElement("Profile")))
            layoutScale = dynamic_cast<const AdvXMLParser::Element*>(profile->getElement("LinLog"));
    });
    ASSERT_NE(layoutScale, nullptr) << "the current layout " << current->getValue() << " has no frequency scale";

    LinLogConverter firstStart;
    firstStart.readFromXML(*own);
    LinLogConverter layout;
    layout.readFromXML(*layoutScale);
    EXPECT_EQ(firstStart.getScaleMode(), layout.getScaleMode());
    EXPECT_DOUBLE_EQ(firstStart.getRequiredMin(), layout.getRequiredMin());
    EXPECT_DOUBLE_EQ(firstStart.getRequiredMax(), layout.getRequiredMax());
    EXPECT_DOUBLE_EQ(firstStart.getMinValue(), layout.getMinValue());
    EXPECT_DOUBLE_EQ(firstStart.getMaxValue(), layout.getMaxValue());
}
