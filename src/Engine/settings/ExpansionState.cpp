/*
 * Keeps a list of branch states and a scroll position per tree in a map keyed by name, and moves
 * them to and from XML. The outer reader finds or inserts a node through getNode and hands the
 * child element on to that node's own reader; the writer walks the map the other way. Tree count
 * and state index are checked before the map or a list grows.
 */
#include "settings/ExpansionState.h"

#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

#include <cerrno>
#include <cstdlib>

namespace Options
{

ExpansionState::Node::~Node() = default;

void ExpansionState::Node::setState(int index, int value)
{
    if (index < 0)
        return;
    // Skipped positions are filled with 1: setState(3, 0) on an empty list leaves 1, 1, 1, 0, so
    // getState(1) then answers 1 and no longer -1.
    if (static_cast<std::size_t>(index) >= states.size())
        states.resize(static_cast<std::size_t>(index) + 1, 1);
    states[static_cast<std::size_t>(index)] = value;
}

int ExpansionState::Node::getState(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= states.size())
        return -1;
    return states[static_cast<std::size_t>(index)];
}

void ExpansionState::Node::readFromXML(const AdvXMLParser::Element& element)
{
    // When a name occurs twice in a file, the later element's states replace the earlier ones
    // instead of mixing with them.
    states.clear();
    readXMLAttribute(scrollPos, element, "scrollPos");
    const auto* list = static_cast<const AdvXMLParser::Element*>(element.getElement("Nodes"));
    if (AdvXMLParser::isNull(list))
        return;
    for (const AdvXMLParser::Attribute* attribute : list->attributes) {
        const std::string& name = attribute->getName();
        if (name.size() < 2)
            continue;
        // strtol reports overflow through errno but does not reset it on success, so a leftover
        // ERANGE would reject a good index.
        errno = 0;
        char* end = nullptr;
        // The first character is skipped whatever it is. Base 0 also takes hexadecimal and octal
        // forms: "n12" gives 12, "n0x10" gives 16 and "n010" gives 8.
        const long index = std::strtol(name.c_str() + 1, &end, 0);
        if (errno == ERANGE || index < 0 || index > maximumStateIndex)
            continue;
        const std::string value = attribute->getValue();
        if (value.empty())
            continue;
        setState(static_cast<int>(index), xmlTextToInt(value));
    }
}

void ExpansionState::Node::writeToXML(AdvXMLParser::Element& element) const
{
    element.getOrAddAttribute("scrollPos")->setInt(scrollPos);
    AdvXMLParser::Element* list = element.addElement("Nodes");
    // Going from the highest index down lets the reader size its list with the first attribute and
    // fill the rest in place. The test before the decrement ends the unsigned count at 0 without
    // wrapping.
    for (std::size_t index = states.size(); index-- > 0;)
        list->getOrAddAttribute("n" + std::to_string(index))->setInt(states[index]);
}

ExpansionState::~ExpansionState() = default;

std::pair<ExpansionState::Node*, bool> ExpansionState::getNode(const std::string& name)
{
    // Entries of a std::map do not move when others are inserted, so the pointer stays good until
    // this entry is erased or the map is cleared, as readFromXML does.
    auto inserted = nodes.try_emplace(name);
    return {&inserted.first->second, inserted.second};
}

const ExpansionState::Node& ExpansionState::findNode(const std::string& name) const
{
    static const Node emptyNode;
    const auto found = nodes.find(name);
    return found == nodes.end() ? emptyNode : found->second;
}

void ExpansionState::readFromXML(const AdvXMLParser::Element& element)
{
    nodes.clear();
    for (const AdvXMLParser::XMLNode* child : element.children) {
        if (!child->isType(AdvXMLParser::ELEMENT_NODE))
            continue;
        const auto& childElement = static_cast<const AdvXMLParser::Element&>(*child);
        // Declared inside the loop so that an element without the attribute cannot take over the
        // previous element's name.
        std::string name;
        readXMLAttribute(name, childElement, "name");
        // At the limit a known name still passes, since reading it adds no entry.
        if (nodes.size() >= static_cast<std::size_t>(maximumTrees) && nodes.count(name) == 0)
            continue;
        getNode(name).first->readFromXML(childElement);
    }
}

void ExpansionState::writeToXML(AdvXMLParser::Element& element) const
{
    for (const auto& entry : nodes) {
        AdvXMLParser::Element* child = element.addElement("Node");
        AdvXMLParser::setNodeText(child->getOrAddAttribute("name"), entry.first);
        entry.second.writeToXML(*child);
    }
}

std::string ExpansionState::getRootElementName() const
{
    return "ExpansionState2";
}

} // namespace Options
