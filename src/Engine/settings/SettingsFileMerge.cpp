/*
 * Merges XML settings texts three ways: each text is parsed into its own document, the tree of
 * mine is changed in place, and that tree is written out as the answer. The merge walks down from
 * the roots, settling attributes first, then either the text of a leaf or the child elements,
 * which are paired through string keys. Base serves only to tell which side made a change. With no
 * usable base, theirs can add what mine lacks but overrides no attribute and removes nothing.
 */
#include "settings/SettingsFileMerge.h"

#include "xml/AdvXMLParser.h"
#include "xml/Parser.h"
#include "xml/ParsingException.h"
#include "xml/WriteContext.h"

#include <map>
#include <memory>
#include <vector>

namespace
{
using AdvXMLParser::Element;
using AdvXMLParser::XMLNode;

// Null stands for an empty text, one the parser throws on, and a document with no root, so a
// caller holding a document may use its root unchecked.
std::unique_ptr<AdvXMLParser::Document> parse(const std::string& text)
{
    if (text.empty())
        return nullptr;
    try {
        AdvXMLParser::Parser parser;
        std::unique_ptr<AdvXMLParser::Document> document(parser.parse(text.c_str(), static_cast<int>(text.size())));
        if (!document || AdvXMLParser::isNull(document->getRoot()))
            return nullptr;
        return document;
    } catch (const AdvXMLParser::ParsingException&) {
        return nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The whole subtree as one string, nested children included, so that two elements can be compared
// by comparing strings.
std::string textOf(const XMLNode& node)
{
    std::string out;
    AdvXMLParser::WriteContext context(out, nullptr, AdvXMLParser::WriteContext::Compact);
    node.write(context);
    return out;
}

const Element* asElement(const XMLNode* node)
{
    return node && !AdvXMLParser::isNull(node) && node->isType(AdvXMLParser::ELEMENT_NODE)
               ? static_cast<const Element*>(node)
               : nullptr;
}

// The child elements by key: name plus the "name" attribute when there is
// one, else name plus the number of same-named elements before it.
std::map<std::string, const Element*> childrenByKey(const Element& parent)
{
    std::map<std::string, const Element*> out;
    std::map<std::string, int> seen;
    for (const XMLNode* child : parent.children) {
        const Element* element = asElement(child);
        if (!element)
            continue;
        const AdvXMLParser::Attribute* name = element->getAttribute("name");
        // Two unnamed children called Item get the numbers 0 and 1; a named one does not advance
        // the counter.
        const std::string key = AdvXMLParser::isNull(name)
                                    ? element->getName() + "\x01#" + std::to_string(seen[element->getName()]++)
                                    : element->getName() + "\x01=" + name->getValue();
        // emplace keeps the first element of a repeated key; later ones are left out of the map.
        out.emplace(key, element);
    }
    return out;
}

bool hasChildElements(const Element& element)
{
    for (const XMLNode* child : element.children)
        if (asElement(child))
            return true;
    return false;
}

bool attributeValue(const Element* element, const std::string& name, std::string& value)
{
    if (!element)
        return false;
    const AdvXMLParser::Attribute* attribute = element->getAttribute(name);
    if (AdvXMLParser::isNull(attribute))
        return false;
    value = attribute->getValue();
    return true;
}

// `result` starts as a copy of mine; base may be null (the element is new).
void mergeElement(Element& result, const Element* base, const Element& theirs)
{
    for (const AdvXMLParser::Attribute* attribute : theirs.attributes) {
        const std::string& name = attribute->getName();
        std::string baseValue;
        std::string mineValue;
        const bool inBase = attributeValue(base, name, baseValue);
        const bool inMine = attributeValue(&result, name, mineValue);
        // The other side's value may come in when mine still equals base, or when neither has the
        // attribute. With base 10 and theirs 12, mine 10 becomes 12 but mine 11 stays, and an
        // attribute deleted here stays deleted.
        const bool mineKept = inBase ? inMine && mineValue == baseValue : !inMine;
        if (mineKept && (!inBase || attribute->getValue() != baseValue))
            AdvXMLParser::setNodeText(result.getOrAddAttribute(name), attribute->getValue());
    }
    // Text is merged only between leaves; once either side has child elements, the children are
    // merged and the text is left alone.
    if (!hasChildElements(result) && !hasChildElements(theirs)) {
        const std::string mineText = result.getText();
        const std::string baseText = base ? base->getText() : std::string();
        if (mineText == baseText && theirs.getText() != baseText)
            AdvXMLParser::setNodeText(&result, theirs.getText());
        return;
    }
    const std::map<std::string, const Element*> baseChildren =
        base ? childrenByKey(*base) : std::map<std::string, const Element*>();
    const std::map<std::string, const Element*> theirChildren = childrenByKey(theirs);
    // Taken before any child is changed. The pointer to a removed element stays in this map, but
    // its key is missing from theirs, so the second loop never looks it up.
    const std::map<std::string, const Element*> mineChildren = childrenByKey(result);
    // Removed by the other instance and untouched here: removed.
    for (const auto& mine : mineChildren) {
        // An edit anywhere inside the element makes the two texts differ, and the element then
        // survives its removal by the other side.
        const auto inBase = baseChildren.find(mine.first);
        if (inBase != baseChildren.end() && !theirChildren.count(mine.first) &&
            textOf(*mine.second) == textOf(*inBase->second))
            result.removeChild(const_cast<Element*>(mine.second));
    }
    for (const auto& their : theirChildren) {
        const auto inBase = baseChildren.find(their.first);
        const auto inMine = mineChildren.find(their.first);
        // An element that both sides have but base lacks was added by each on its own; mine then
        // stays whole, without merging.
        if (inMine != mineChildren.end()) {
            if (inBase != baseChildren.end())
                mergeElement(*const_cast<Element*>(inMine->second), inBase->second, *their.second);
        } else if (inBase == baseChildren.end()) {
            // Added by the other instance.
            result.appendChild(their.second->clone(&result));
        }
        // In base but no longer here: this instance removed it, and that
        // stays.
    }
}
} // namespace

std::string mergeSettingsText(const std::string& base, const std::string& mine, const std::string& theirs)
{
    const std::unique_ptr<AdvXMLParser::Document> mineDocument = parse(mine);
    const std::unique_ptr<AdvXMLParser::Document> theirDocument = parse(theirs);
    if (!mineDocument || !theirDocument || mineDocument->getRoot()->getName() != theirDocument->getRoot()->getName())
        return mine;
    const std::unique_ptr<AdvXMLParser::Document> baseDocument = parse(base);
    const Element* baseRoot = baseDocument ? baseDocument->getRoot() : nullptr;
    // A base with another root name gives nothing to compare with, so the merge goes on as if
    // there were none.
    if (baseRoot && baseRoot->getName() != mineDocument->getRoot()->getName())
        baseRoot = nullptr;
    mergeElement(*mineDocument->getRoot(), baseRoot, *theirDocument->getRoot());
    std::string out;
    AdvXMLParser::WriteContext context(out);
    mineDocument->write(context);
    return out;
}
