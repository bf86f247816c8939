#pragma once
// For each named tree of the options pages, which branches were open and how
// far the tree was scrolled, so that a page reopens as the user left it.
//
// The global options record owns one; it is saved with the user's settings as
// the element "ExpansionState2", one child "Node" (attribute "name") per tree
// in ascending byte order of the names. A node writes "scrollPos" and a child
// "Nodes" with one attribute "n<index>" per state, highest index first.
//
// Reading clears the map and takes every child element, whatever its name;
// a second element with a name already read reads into the same node. State
// indices from a file above maximumStateIndex are ignored and at most
// maximumTrees trees are read (elements of further new names are skipped),
// so that a file cannot make the state allocate without bound; an attribute
// under "Nodes" with an empty value is skipped, non-numeric text reads as 0.
// Never throws on bad values. A plain value; GUI thread only.
#include "settings/LoadableFromXML.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Options
{

class ExpansionState : public LoadableFromXML
{
public:
    static constexpr int maximumStateIndex = 9999;
    static constexpr int maximumTrees = 256;

    class Node : public LoadableFromXML
    {
    public:
        Node() = default;
        ~Node() override;

        // Grows the list to index + 1 entries (new entries 1) when needed;
        // a negative index changes nothing.
        void setState(int index, int value);
        // The entry, or -1 when the index lies outside the list.
        int getState(int index) const;

        void readFromXML(const AdvXMLParser::Element& element) override;
        void writeToXML(AdvXMLParser::Element& element) const override;

        std::vector<int> states;
        int scrollPos = 0;
    };

    ExpansionState() = default;
    ~ExpansionState() override;

    // The node of that name, inserted empty when absent (second: whether it
    // was inserted).
    std::pair<Node*, bool> getNode(const std::string& name);
    // The node of that name, or a shared empty node; never inserts.
    const Node& findNode(const std::string& name) const;

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;

    std::map<std::string, Node> nodes;
};

} // namespace Options
