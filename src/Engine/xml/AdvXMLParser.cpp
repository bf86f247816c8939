/*
 * Implements the node tree of an XML document: building, searching, editing and copying nodes and
 * reading their text. Containers own their children and elements also own their attributes, so
 * deleting a node deletes everything below it. Lookups that find nothing return shared null nodes
 * instead of null pointers, which lets calls be chained; the editing methods test isNull first so
 * that these shared nodes stay empty. getText gives a node's own character data, while getValue
 * joins the values of the children and is refined by attributes, elements and documents.
 */
#include "xml/AdvXMLParser.h"

#include "xml/ParsingException.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace AdvXMLParser
{

namespace
{

// The element is declared first because members are built in that order and the other four take
// its address as their parent.
struct NullNodes
{
    // Built with explicit parents: the constructors without a parent would
    // ask for the null element while it is being made.
    NullNodes()
        : element(nullptr, std::string()),
          attribute(&element, std::string()),
          comment(&element, std::string()),
          pi(&element, std::string(), std::string()),
          cdata(&element, std::string())
    {
        // The null element is its own parent, so climbing from any null node never meets a null
        // pointer. A loop that climbs must therefore stop at isNull.
        element.parent = &element;
    }

    Element element;
    Attribute attribute;
    Comment comment;
    Pi pi;
    CData cdata;
};

NullNodes& nullNodes()
{
    // Made once (thread-safe static initialisation) and never freed, so that
    // code running during exit may still use them.
    static NullNodes* const nodes = new NullNodes();
    return *nodes;
}

// The null nodes exist before any settings file is read.
const bool nullNodesBuiltAtStart = (nullNodes(), true);

// Pairs an entity name with the text it stands for.
struct EntityEntry
{
    const char* name;
    const char* text;
};

// Constant data: needs no run-time filling and so no guard.
const EntityEntry entityTable[] = {
    {"lt", "<"}, {"gt", ">"}, {"amp", "&"}, {"apos", "'"}, {"quot", "\""},
};

bool isSpaceChar(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Length first, then bytes; std::string's equality does just that.
bool sameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size()) == 0;
}

// The index counts only children of the wanted type: in text, comment, text, index 1 for text is
// the third child. The decrement sits after the type test so that other children do not use it up.
// T must be the class that belongs to the type, as the cast is unchecked.
template <typename T>
T* nthOfType(const NodeContainer::ChildList& children, int index, int type, T* fallback)
{
    if (index < 0)
        return fallback;
    for (XMLNode* child : children) {
        if (child->isType(type) && index-- == 0)
            return static_cast<T*>(child);
    }
    return fallback;
}

} // namespace

Element* nullElement() { return &nullNodes().element; }
Attribute* nullAttribute() { return &nullNodes().attribute; }
Comment* nullComment() { return &nullNodes().comment; }
Pi* nullPi() { return &nullNodes().pi; }
CData* nullCData() { return &nullNodes().cdata; }

// Compares addresses, so an ordinary node with an empty name and no content is not null.
bool isNull(const XMLNode* node)
{
    const NullNodes& nodes = nullNodes();
    return node == &nodes.element || node == &nodes.attribute || node == &nodes.comment
           || node == &nodes.pi || node == &nodes.cdata;
}

// Strips spaces, tabs, line feeds and carriage returns from both ends; text made only of these
// gives an empty string, as last never passes first.
std::string trimSpaces(const std::string& text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isSpaceChar(text[first]))
        ++first;
    while (last > first && isSpaceChar(text[last - 1]))
        --last;
    if (first == 0 && last == text.size())
        return text;
    return text.substr(first, last - first);
}

// Each run of white space becomes one space, also at the ends: "a", tab, line feed, "b" gives "a
// b". Trimming is left to the caller.
std::string collapseSpaces(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    bool inRun = false;
    for (char c : text) {
        if (isSpaceChar(c)) {
            if (!inRun)
                result += ' ';
            inRun = true;
        } else {
            result += c;
            inRun = false;
        }
    }
    return result;
}

// True for an empty string as well.
bool isSpaceOnly(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), isSpaceChar);
}

// Leaves out 0, the surrogates 0xD800 to 0xDFFF and anything above 0x10FFFF, the last Unicode code
// point.
bool isReferableCodePoint(std::uint32_t codePoint)
{
    return codePoint >= 1 && codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

// Writes one to four bytes by size and does not check the code point, so callers filter it first.
// For 0x20AC the third branch gives 0xE2 (top 4 bits, 2), 0x82 (middle 6 bits, 2) and 0xAC (low 6
// bits, 0x2C).
void appendUtf8(std::string& out, std::uint32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Deletes all previous children, so pointers to them become invalid. An empty text still leaves
// one Text child, and a null node is left alone.
void setNodeText(NodeContainer* node, const std::string& text)
{
    if (!node || isNull(node))
        return;
    node->removeAllChildren();
    node->children.push_back(new Text(node, text));
}

// ---------------------------------------------------------------- XMLNode

XMLNode::XMLNode(const std::string& name)
    : name(name), parent(nullElement())
{
}

// Only records the parent; adding the node to that parent's list is a separate step for the
// caller.
XMLNode::XMLNode(NodeContainer* parent, const std::string& name)
    : name(name), parent(parent)
{
}

XMLNode::~XMLNode() = default;

bool XMLNode::isEmpty() const
{
    // For a plain node empty means null; NodeContainer overrides this to mean having no children.
    return isNull(this);
}

// Deletes the node itself, so the caller's pointer is dead after a successful removal. Nothing
// happens for a node that is not in its parent's child list, such as an attribute, which its
// element keeps in a separate list.
void XMLNode::removeFromParent()
{
    if (isNull(this) || !parent || isNull(parent))
        return;
    NodeContainer::ChildList& siblings = parent->children;
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end())
        return;
    siblings.erase(it);
    delete this;
}

// The new element goes to the end of the parent's children, not directly behind this node.
Element* XMLNode::appendSiblingElement(const std::string& elementName)
{
    if (isNull(this) || !parent || isNull(parent))
        return nullElement();
    Element* element = new Element(parent, elementName);
    parent->children.push_back(element);
    return element;
}

Element* XMLNode::insertElementBefore(const std::string& elementName)
{
    if (isNull(this) || !parent || isNull(parent))
        return nullElement();
    Element* element = new Element(parent, elementName);
    NodeContainer::ChildList& siblings = parent->children;
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it != siblings.end())
        siblings.insert(it, element);
    return element;
}

Element* XMLNode::insertElementAfter(const std::string& elementName)
{
    if (isNull(this) || !parent || isNull(parent))
        return nullElement();
    Element* element = new Element(parent, elementName);
    NodeContainer::ChildList& siblings = parent->children;
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    // For the last child it + 1 is the end, so the element is appended.
    if (it != siblings.end())
        siblings.insert(it + 1, element);
    return element;
}

// ---------------------------------------------------------- NodeContainer

NodeContainer::NodeContainer(const std::string& name)
    : XMLNode(name)
{
}

NodeContainer::NodeContainer(NodeContainer* parent, const std::string& name)
    : XMLNode(parent, name)
{
}

// Children are deleted through XMLNode's virtual destructor, which carries the deletion down the
// whole subtree.
NodeContainer::~NodeContainer()
{
    for (XMLNode* child : children)
        delete child;
}

bool NodeContainer::isEmpty() const
{
    return children.empty();
}

std::string NodeContainer::getText() const
{
    // The text as stored is the character data alone; child elements,
    // comments, processing instructions and CDATA count only in the value.
    std::string text;
    for (const XMLNode* child : children) {
        if (child->isType(TEXT_NODE) || child->isType(ENTITY_REFERENCE_NODE))
            text += child->getText();
    }
    return text;
}

// The virtual call lets each child shape its own part. An element child trims itself unless it
// preserves space: the text "a " followed by an element holding " c " gives "a c".
std::string NodeContainer::getValue() const
{
    std::string value;
    for (const XMLNode* child : children)
        value += child->getValue();
    return value;
}

// On true the container owns the node and will delete it; on false it stays with the caller. The
// node's parent pointer is not changed here, so it should be made with this container as its
// parent.
bool NodeContainer::appendChild(XMLNode* node)
{
    if (!node || isNull(this))
        return false;
    children.push_back(node);
    return true;
}

// If child is not in the list nothing is inserted and the caller keeps the node. Ownership passes
// only on true.
bool NodeContainer::insertBefore(XMLNode* child, XMLNode* node)
{
    if (!node || isNull(this))
        return false;
    const auto it = std::find(children.begin(), children.end(), child);
    if (it == children.end())
        return false;
    children.insert(it, node);
    return true;
}

bool NodeContainer::insertAfter(XMLNode* child, XMLNode* node)
{
    if (!node || isNull(this))
        return false;
    const auto it = std::find(children.begin(), children.end(), child);
    if (it == children.end())
        return false;
    children.insert(it + 1, node);
    return true;
}

void NodeContainer::addText(const std::string& text)
{
    if (isNull(this))
        return;
    children.push_back(new Text(this, text));
}

// Returns the position after the removed child, or the end when the node is not a child; in that
// case the node is not deleted.
NodeContainer::Position NodeContainer::removeChild(XMLNode* node)
{
    const auto it = std::find(children.begin(), children.end(), node);
    if (it == children.end())
        return children.end();
    return eraseChild(it);
}

NodeContainer::Position NodeContainer::eraseChild(Position position)
{
    if (position == children.end())
        return position;
    // The pointer is saved and its entry erased before the delete, so the list never holds a dead
    // node. Other positions the caller kept must not be used afterwards.
    XMLNode* node = *position;
    Position next = children.erase(position);
    delete node;
    return next;
}

void NodeContainer::removeAllChildren()
{
    // Moving the list aside first leaves the container already empty while the children's
    // destructors run.
    ChildList doomed;
    doomed.swap(children);
    for (XMLNode* child : doomed)
        delete child;
}

// Appends deep copies behind what the target already has, each with the target as its parent.
void NodeContainer::cloneChildrenInto(NodeContainer* target) const
{
    if (!target || isNull(target))
        return;
    for (const XMLNode* child : children)
        target->children.push_back(child->clone(target));
}

// An index out of range gives the null element whatever kind of node was expected.
XMLNode* NodeContainer::getChild(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= children.size())
        return nullElement();
    return children[static_cast<std::size_t>(index)];
}

XMLNode* NodeContainer::getChildOfType(int index, int type) const
{
    return nthOfType<XMLNode>(children, index, type, nullElement());
}

XMLNode* NodeContainer::getElement(const std::string& elementName, int index, int type) const
{
    if (index < 0)
        return nullElement();
    for (XMLNode* child : children) {
        // Type and name are tested before the decrement, so the index counts matches only: among
        // children a, b, a, name "a" with index 1 gives the third.
        if (child->isType(type) && sameName(child->name, elementName) && index-- == 0)
            return child;
    }
    return nullElement();
}

// Adds as many elements as are missing to reach the index: with one "a" present and index 3, three
// are appended and the last is returned. A negative index adds nothing.
Element* NodeContainer::getOrAddElement(const std::string& elementName, int index)
{
    if (isNull(this) || index < 0)
        return nullElement();
    int count = 0;
    for (XMLNode* child : children) {
        if (child->isType(ELEMENT_NODE) && sameName(child->name, elementName)) {
            if (count == index)
                return static_cast<Element*>(child);
            ++count;
        }
    }
    Element* added = nullptr;
    // Reached only while count <= index, since a match at the index has returned above; so at
    // least one element is made and added is not null.
    for (; count <= index; ++count) {
        added = new Element(this, elementName);
        children.push_back(added);
    }
    return added;
}

Element* NodeContainer::addElement(const std::string& elementName)
{
    if (isNull(this))
        return nullElement();
    Element* element = new Element(this, elementName);
    children.push_back(element);
    return element;
}

bool NodeContainer::removeElement(const std::string& elementName, int index)
{
    if (index < 0)
        return false;
    for (auto it = children.begin(); it != children.end(); ++it) {
        if ((*it)->isType(ELEMENT_NODE) && sameName((*it)->name, elementName) && index-- == 0) {
            eraseChild(it);
            // Returns at once because eraseChild has made the loop's iterator invalid.
            return true;
        }
    }
    return false;
}

Comment* NodeContainer::getComment(int index) const
{
    return nthOfType<Comment>(children, index, COMMENT_NODE, nullComment());
}

CData* NodeContainer::getCData(int index) const
{
    return nthOfType<CData>(children, index, CDATA_SECTION_NODE, nullCData());
}

Pi* NodeContainer::getPiAt(int index) const
{
    return nthOfType<Pi>(children, index, PROCESSING_INSTRUCTION_NODE, nullPi());
}

// Matches by target, which a Pi keeps as its node name.
Pi* NodeContainer::getPi(const std::string& target, int index) const
{
    if (index < 0)
        return nullPi();
    for (XMLNode* child : children) {
        if (child->isType(PROCESSING_INSTRUCTION_NODE) && sameName(child->name, target) && index-- == 0)
            return static_cast<Pi*>(child);
    }
    return nullPi();
}

// The search starts at position itself, and position must belong to this container. On success it
// stays on the match, so the caller steps past it before searching on; on failure it is the end.
// The three searches below follow the same rule.
bool NodeContainer::findChild(const XMLNode* node, Position& position)
{
    position = std::find(position, children.end(), node);
    return position != children.end();
}

bool NodeContainer::findNextOfType(int type, Position& position)
{
    position = std::find_if(position, children.end(), [type](const XMLNode* n) { return n->isType(type); });
    return position != children.end();
}

bool NodeContainer::findNext(const std::string& childName, int type, Position& position)
{
    position = std::find_if(position, children.end(), [&](const XMLNode* n) {
        return n->isType(type) && sameName(n->name, childName);
    });
    return position != children.end();
}

// Type is ignored here, so an element and a processing instruction of the same name both match.
bool NodeContainer::findNextNamed(const std::string& childName, Position& position)
{
    position = std::find_if(position, children.end(),
                            [&](const XMLNode* n) { return sameName(n->name, childName); });
    return position != children.end();
}

// -------------------------------------------------------------- Attribute

Attribute::Attribute(const std::string& name)
    : NodeContainer(name)
{
}

Attribute::Attribute(NodeContainer* parent, const std::string& name)
    : NodeContainer(parent, name)
{
}

// Attribute values are trimmed in every case; the space setting of the owning element has no say
// here.
std::string Attribute::getValue() const
{
    return trimSpaces(NodeContainer::getValue());
}

bool Attribute::isType(int type) const
{
    return type == ATTRIBUTE_NODE;
}

XMLNode* Attribute::clone(NodeContainer* newParent) const
{
    Attribute* copy = new Attribute(newParent, name);
    // Copies the children one by one, so references within the value stay references.
    cloneChildrenInto(copy);
    return copy;
}

// ---------------------------------------------------------------- Element

Element::Element(const std::string& name)
    : NodeContainer(name)
{
}

Element::Element(NodeContainer* parent, const std::string& name)
    : NodeContainer(parent, name)
{
}

// Frees the attributes only; the base destructor then deletes the children.
Element::~Element()
{
    for (Attribute* attribute : attributes)
        delete attribute;
}

std::string Element::getValue() const
{
    std::string value = NodeContainer::getValue();
    // Trimming applies to the joined value, so white space between inner parts stays.
    return preserveSpace ? value : trimSpaces(value);
}

bool Element::isType(int type) const
{
    return type == ELEMENT_NODE;
}

XMLNode* Element::clone(NodeContainer* newParent) const
{
    Element* copy = new Element(newParent, name);
    cloneChildrenInto(copy);
    // A name given twice keeps its first place and takes its last value, as
    // getOrAddAttribute gives; looked up in a map, so that an element of many
    // attributes copies in linear time.
    std::unordered_map<std::string, Attribute*> copied;
    copied.reserve(attributes.size());
    copy->attributes.reserve(attributes.size());
    for (const Attribute* attribute : attributes) {
        // A new map entry starts as a null pointer, which marks a name not seen yet. For a="1"
        // b="2" a="3" the copy holds a="3" and then b="2".
        Attribute*& target = copied[attribute->name];
        if (!target) {
            target = new Attribute(copy, attribute->name);
            copy->attributes.push_back(target);
        }
        // Each copied attribute holds its trimmed value as one Text child, so references in it are
        // resolved to plain text.
        setNodeText(target, attribute->getValue());
    }
    return copy;
}

// Compares names exactly, and the first match wins.
Attribute* Element::getAttribute(const std::string& attributeName) const
{
    for (Attribute* attribute : attributes) {
        if (sameName(attribute->name, attributeName))
            return attribute;
    }
    return nullAttribute();
}

Attribute* Element::getAttributeAt(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= attributes.size())
        return nullAttribute();
    return attributes[static_cast<std::size_t>(index)];
}

Attribute* Element::getOrAddAttribute(const std::string& attributeName)
{
    if (isNull(this))
        return nullAttribute();
    Attribute* found = getAttribute(attributeName);
    // A miss comes back as the shared null attribute, not as a null pointer, hence the isNull
    // test.
    if (!isNull(found))
        return found;
    Attribute* attribute = new Attribute(this, attributeName);
    attributes.push_back(attribute);
    return attribute;
}

void Element::applySpaceAttribute(const Attribute* attribute)
{
    if (isNull(this) || !attribute || attribute->name != "xml:space")
        return;
    // Any value other than "preserve" switches trimming back on. Only this element's own flag is
    // set; children are not touched.
    preserveSpace = attribute->getValue() == "preserve";
}

// ------------------------------------------------------ Text, CData, ...

Text::Text(const std::string& content)
    : XMLNode("#text"), content(content)
{
}

Text::Text(NodeContainer* parent, const std::string& content)
    : XMLNode(parent, "#text"), content(content)
{
}

std::string Text::getText() const { return content; }
std::string Text::getValue() const { return content; }
bool Text::isType(int type) const { return type == TEXT_NODE; }
XMLNode* Text::clone(NodeContainer* newParent) const { return new Text(newParent, content); }

CData::CData(const std::string& content)
    : XMLNode("#cdata-section"), content(content)
{
}

CData::CData(NodeContainer* parent, const std::string& content)
    : XMLNode(parent, "#cdata-section"), content(content)
{
}

std::string CData::getText() const { return content; }
std::string CData::getValue() const { return content; }
// CDATA has a type of its own, so NodeContainer::getText passes it over while getValue includes
// it.
bool CData::isType(int type) const { return type == CDATA_SECTION_NODE; }
XMLNode* CData::clone(NodeContainer* newParent) const { return new CData(newParent, content); }

Comment::Comment(const std::string& content)
    : XMLNode("#comment"), content(content)
{
}

Comment::Comment(NodeContainer* parent, const std::string& content)
    : XMLNode(parent, "#comment"), content(content)
{
}

std::string Comment::getText() const { return content; }
std::string Comment::getValue() const { return content; }
bool Comment::isType(int type) const { return type == COMMENT_NODE; }
XMLNode* Comment::clone(NodeContainer* newParent) const { return new Comment(newParent, content); }

// The target becomes the node name; that is what getPi compares and what clone passes on.
Pi::Pi(const std::string& target, const std::string& content)
    : XMLNode(target), content(content)
{
}

Pi::Pi(NodeContainer* parent, const std::string& target, const std::string& content)
    : XMLNode(parent, target), content(content)
{
}

std::string Pi::getText() const { return content; }
std::string Pi::getValue() const { return content; }
bool Pi::isType(int type) const { return type == PROCESSING_INSTRUCTION_NODE; }
XMLNode* Pi::clone(NodeContainer* newParent) const { return new Pi(newParent, name, content); }

// ------------------------------------------------------------- References

Reference::Reference(const std::string& name)
    : XMLNode(name)
{
}

Reference::Reference(NodeContainer* parent, const std::string& name)
    : XMLNode(parent, name)
{
}

// Character and entity references share this type, so NodeContainer::getText includes both in the
// text.
bool Reference::isType(int type) const
{
    return type == ENTITY_REFERENCE_NODE;
}

namespace
{
// A number that may not be referred to becomes U+FFFD, the replacement character: 0 is stored as
// 0xFFFD and written as the bytes EF BF BD.
std::uint32_t referableOrReplacement(std::uint32_t number)
{
    return isReferableCodePoint(number) ? number : 0xFFFDu;
}
} // namespace

CharRef::CharRef(std::uint32_t number)
    : Reference(std::string()), code(referableOrReplacement(number))
{
}

CharRef::CharRef(NodeContainer* parent, std::uint32_t number)
    : Reference(parent, std::string()), code(referableOrReplacement(number))
{
}

std::string CharRef::getText() const
{
    std::string text;
    // Checked again on output, so valid UTF-8 is written whatever code holds.
    appendUtf8(text, referableOrReplacement(code));
    return text;
}

std::string CharRef::getValue() const
{
    return getText();
}

XMLNode* CharRef::clone(NodeContainer* newParent) const
{
    return new CharRef(newParent, code);
}

// Knows the five predefined XML entities and is case-sensitive: "lt" gives "<", "LT" gives null.
// The text returned is constant and must not be freed.
const char* EntityRef::lookupEntity(const std::string& entityName)
{
    for (const EntityEntry& entry : entityTable) {
        if (entityName == entry.name)
            return entry.text;
    }
    return nullptr;
}

// Without a parent an unknown name throws, so callers must be ready for InvalidRefException; the
// constructor with a parent accepts the name.
EntityRef::EntityRef(const std::string& name)
    : Reference(name)
{
    if (!resolve())
        throw InvalidRefException(name);
}

EntityRef::EntityRef(NodeContainer* parent, const std::string& name)
    : Reference(parent, name)
{
    // The result is ignored, so an unknown name still makes a node, with no text looked up for it.
    resolve();
}

// Leaves content untouched when the name is unknown.
bool EntityRef::resolve()
{
    const char* text = lookupEntity(name);
    if (!text)
        return false;
    content = text;
    return true;
}

std::string EntityRef::getText() const { return content; }
std::string EntityRef::getValue() const { return content; }

XMLNode* EntityRef::clone(NodeContainer* newParent) const
{
    EntityRef* copy = new EntityRef(newParent, name);
    // Copied besides the name, so the clone gives the same text even for a name that the table
    // lacks.
    copy->content = content;
    return copy;
}

// --------------------------------------------------------------- Document

Document::Document()
    : NodeContainer(nullElement(), "#document")
{
}

Document::Document(const std::string& rootName)
    : Document()
{
    root = new Element(this, rootName);
    // The root is an ordinary child, owned and deleted through the list; root only points at it.
    children.push_back(root);
}

// A document has no character data of its own; getValue gives the text of the tree.
std::string Document::getText() const
{
    return std::string();
}

std::string Document::getValue() const
{
    // Collapsing comes first, so at most one space is left at each end for trimming. White space
    // that elements preserved is collapsed here too.
    return trimSpaces(collapseSpaces(NodeContainer::getValue()));
}

bool Document::isType(int type) const
{
    return type == DOCUMENT_NODE;
}

// The parent is ignored, because a document is the top of its tree.
XMLNode* Document::clone(NodeContainer*) const
{
    return clone();
}

Document* Document::clone() const
{
    Document* copy = new Document();
    cloneChildrenInto(copy);
    // cloneChildrenInto fills only the child list; without this step getRoot on the copy would
    // find no element.
    copy->updateRoot();
    return copy;
}

Element* Document::getRoot() const
{
    // The root may have been removed through the generic container
    // operations, which do not know about it; never hand out a dead node.
    if (root && std::find(children.begin(), children.end(), root) != children.end())
        return root;
    return nullElement();
}

void Document::updateRoot()
{
    if (children.empty())
        return;
    root = children.front()->isType(ELEMENT_NODE) ? static_cast<Element*>(children.front()) : nullptr;
}

} // namespace AdvXMLParser
