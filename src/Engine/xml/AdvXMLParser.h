#pragma once
// The document model in which every settings, scheme, profile, cache, marker
// and translation file is held.
//
// The model is forgiving: a lookup never yields a null pointer. A missing
// element, attribute, comment, processing instruction or CDATA section is
// answered by a shared, empty "null" node of that kind (isNull), and every
// operation on a null node that would change it leaves it unchanged, so that
// readers can chain lookups without tests.
//
// Ownership: a container owns its children (and an element its attributes);
// deleting a node deletes everything below it. Results of lookups are raw
// pointers into the tree, valid while the tree lives and the node is not
// removed. The shared null nodes live for the whole program and must never
// be deleted.
//
// Threads: no locks. One thread at a time builds, reads, changes and writes a
// document. The null nodes and the entity table are created once, safely
// from any thread.
//
// All texts are std::string holding UTF-8 bytes; names compare byte for byte.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace AdvXMLParser
{

class XMLNode;
class NodeContainer;
class Element;
class Attribute;
class Comment;
class Pi;
class CData;
class WriteContext;

// W3C DOM node type numbers (6 is not used).
enum NodeType
{
    ELEMENT_NODE = 1,
    ATTRIBUTE_NODE = 2,
    TEXT_NODE = 3,
    CDATA_SECTION_NODE = 4,
    ENTITY_REFERENCE_NODE = 5,
    PROCESSING_INSTRUCTION_NODE = 7,
    COMMENT_NODE = 8,
    DOCUMENT_NODE = 9
};

// The shared null nodes.
Element* nullElement();
Attribute* nullAttribute();
Comment* nullComment();
Pi* nullPi();
CData* nullCData();
// True exactly when the node is one of the five shared null nodes.
bool isNull(const XMLNode* node);

// Removes tab, line feed, carriage return and blank from both ends.
std::string trimSpaces(const std::string& text);
// Replaces every run of tab, line feed, carriage return and blank by one blank.
std::string collapseSpaces(const std::string& text);
// True when the text holds nothing but those four characters (or is empty).
bool isSpaceOnly(const std::string& text);

// Appends the UTF-8 form of a Unicode scalar value.
void appendUtf8(std::string& out, std::uint32_t codePoint);
// True for 1..0x10FFFF outside the surrogates: what a character reference
// may name and what a CharRef holds.
bool isReferableCodePoint(std::uint32_t codePoint);

// Deletes every child of the node and appends one Text node holding the text.
// Changes nothing on a null node (or a null pointer).
void setNodeText(NodeContainer* node, const std::string& text);

class XMLNode
{
public:
    explicit XMLNode(const std::string& name);
    XMLNode(NodeContainer* parent, const std::string& name);
    XMLNode(const XMLNode&) = delete;
    XMLNode& operator=(const XMLNode&) = delete;

    virtual ~XMLNode();
    // Containers: no children. Other kinds: only the null nodes are empty.
    virtual bool isEmpty() const;
    // The node's text as stored; for containers the character data of their
    // children (texts and references), without child markup.
    virtual std::string getText() const = 0;
    // The node's value as readers see it (trimmed for elements and attributes).
    virtual std::string getValue() const = 0;
    virtual bool isType(int type) const = 0;
    // A deep copy whose parent is the given container; the caller puts it in.
    virtual XMLNode* clone(NodeContainer* parent) const = 0;
    // Appends the node's XML form.
    virtual void write(WriteContext& context) const = 0;

    const std::string& getName() const { return name; }
    NodeContainer* getParent() const { return parent; }

    // Deletes this node and takes it out of its parent's children; a node that
    // is not among them (an attribute, a null node) is left alone. After a
    // successful call the node no longer exists.
    void removeFromParent();
    // New element beside this one in the parent's children. On a null node or
    // a node without a real parent: the null element. insertElementBefore/
    // After on a node that is not among its parent's children (an attribute)
    // insert nothing and hand the new element to the caller, who owns it.
    Element* appendSiblingElement(const std::string& elementName);
    Element* insertElementBefore(const std::string& elementName);
    Element* insertElementAfter(const std::string& elementName);

    std::string name;
    NodeContainer* parent; // not owning
};

class NodeContainer : public XMLNode
{
public:
    using ChildList = std::vector<XMLNode*>;
    using Position = ChildList::iterator;

    explicit NodeContainer(const std::string& name);
    NodeContainer(NodeContainer* parent, const std::string& name);
    ~NodeContainer() override;

    bool isEmpty() const override;
    std::string getText() const override;
    std::string getValue() const override;
    void write(WriteContext& context) const override;

    // Takes ownership of the node and answers true; a null container takes
    // nothing and answers false (the caller keeps the node).
    bool appendChild(XMLNode* node);
    // Inserts beside the given child; false (caller keeps the node) when the
    // child is not found or this is a null node.
    bool insertBefore(XMLNode* child, XMLNode* node);
    bool insertAfter(XMLNode* child, XMLNode* node);
    void addText(const std::string& text);
    // Deletes the child; answers the position after it (end when not a child).
    Position removeChild(XMLNode* node);
    Position eraseChild(Position position);
    void removeAllChildren();
    void cloneChildrenInto(NodeContainer* target) const;

    XMLNode* getChild(int index) const;
    XMLNode* getChildOfType(int index, int type) const;
    XMLNode* getElement(const std::string& elementName, int index = 0, int type = ELEMENT_NODE) const;
    Element* getOrAddElement(const std::string& elementName, int index = 0);
    Element* addElement(const std::string& elementName);
    bool removeElement(const std::string& elementName, int index = 0);
    Comment* getComment(int index) const;
    CData* getCData(int index) const;
    Pi* getPiAt(int index) const;
    Pi* getPi(const std::string& target, int index = 0) const;

    // Move the position forward to the first match at or after it and answer
    // true, or leave it at the end and answer false.
    bool findChild(const XMLNode* node, Position& position);
    bool findNextOfType(int type, Position& position);
    bool findNext(const std::string& childName, int type, Position& position);
    bool findNextNamed(const std::string& childName, Position& position);

    // Value setters: replace the whole text with one Text node holding the
    // formatted value, always in the C numeric form (decimal point) whatever
    // the process locale. Nothing changes on a null node.
    void setInt(int value);
    void setUInt(unsigned int value);
    void setLong(long value);
    void setULong(unsigned long value);
    void setInt64(long long value);
    void setUInt64(unsigned long long value);
    void setBool(bool value);
    // Fixed form with trailing zeros trimmed (at least one decimal kept):
    // 2 -> "2.0", 1.0/3 -> "0.333333333333333".
    void setDouble(double value);
    void setFloat(float value);

    ChildList children;
};

class Attribute : public NodeContainer
{
public:
    explicit Attribute(const std::string& name);
    Attribute(NodeContainer* parent, const std::string& name);

    std::string getValue() const override;
    bool isType(int type) const override;
    XMLNode* clone(NodeContainer* parent) const override;
    void write(WriteContext& context) const override;
};

class Element : public NodeContainer
{
public:
    explicit Element(const std::string& name);
    Element(NodeContainer* parent, const std::string& name);
    ~Element() override;

    std::string getValue() const override;
    bool isType(int type) const override;
    XMLNode* clone(NodeContainer* parent) const override;
    void write(WriteContext& context) const override;

    Attribute* getAttribute(const std::string& attributeName) const;
    Attribute* getAttributeAt(int index) const;
    Attribute* getOrAddAttribute(const std::string& attributeName);
    // Sets preserveSpace from an "xml:space" attribute; others are ignored.
    void applySpaceAttribute(const Attribute* attribute);
    // Hook for settings readers; does nothing.
    template <typename... Names>
    void trackAttributeReads(const Names&...) const
    {
    }

    std::vector<Attribute*> attributes; // owned, apart from children
    bool preserveSpace = false;
    // Where the parser found the element; zero for elements made in code.
    int line = 0;
    int column = 0;
    int offset = 0;
    int endLine = 0;
    int endOffset = 0;
};

class Text : public XMLNode
{
public:
    explicit Text(const std::string& content);
    Text(NodeContainer* parent, const std::string& content);

    std::string getText() const override;
    std::string getValue() const override;
    bool isType(int type) const override;
    XMLNode* clone(NodeContainer* parent) const override;
    void write(WriteContext& context) const override;

    std::string content;
};

class CData : public XMLNode
{
public:
    explicit CData(const std::string& content);
    CData(NodeContainer* parent, const std::string& content);

    std::string getText() const override;
    std::string getValue() const override;
    bool isType(int type) const override;
    XMLNode* clone(NodeContainer* parent) const override;
    void write(WriteContext& context) const override;

    std::string content;
};

class Comment : public XMLNode
{
public:
    explicit Comment(const std::string& content);
    Comment(NodeContainer* parent, const std::string& content);

    std::string getText() const override;
    std::string getValue() const override;
    bool isType(int type) const override;
    XMLNode* clone(NodeContainer* parent) const override;
    void write(WriteContext& context) const override;

    std::string content;
};

class Pi : public XMLNode
{
public:
    Pi(const std::string& target, const std::string& content);
    Pi(NodeContainer* parent, const std::string& target, const std::string& content);

    std::string getText() const override;
    std::string getValue() const override;
    bool isType(int type) const override;
    XMLNode* clone(NodeContainer* parent) const override;
    void write(WriteContext& context) const override;

    std::string content;
};

class Reference : public XMLNode
{
public:
    explicit Reference(const std::string& name);
    Reference(NodeContainer* parent, const std::string& name);

    bool isType(int type) const override;
};

// A numeric character reference. It holds the full Unicode code point; its
// text is that character in UTF-8, and it is written back as "&#x..;".
class CharRef : public Reference
{
public:
    // A number that is no Unicode scalar value (0, a surrogate, above
    // 0x10FFFF) is kept as U+FFFD, so that the node always writes a
    // reference that reads back.
    explicit CharRef(std::uint32_t number);
    CharRef(NodeContainer* parent, std::uint32_t number);

    std::string getText() const override;
    std::string getValue() const override;
    XMLNode* clone(NodeContainer* parent) const override;
    void write(WriteContext& context) const override;

    std::uint32_t code;
};

// A reference to one of the five predefined entities (lt, gt, amp, apos, quot).
class EntityRef : public Reference
{
public:
    // Throws InvalidRefException for an unknown name.
    explicit EntityRef(const std::string& name);
    // Never throws; an unknown name leaves the content empty.
    EntityRef(NodeContainer* parent, const std::string& name);

    std::string getText() const override;
    std::string getValue() const override;
    XMLNode* clone(NodeContainer* parent) const override;
    void write(WriteContext& context) const override;

    // Looks the name up; true (and content set) when it is known.
    bool resolve();
    // The predefined entity's text, or null when the name is unknown.
    static const char* lookupEntity(const std::string& entityName);

    std::string content;
};

class Document : public NodeContainer
{
public:
    Document();
    explicit Document(const std::string& rootName);

    std::string getText() const override;
    std::string getValue() const override;
    bool isType(int type) const override;
    // Ignores the parent: documents have none.
    XMLNode* clone(NodeContainer* parent) const override;
    Document* clone() const;
    void write(WriteContext& context) const override;

    // The root element, or the null element when there is none.
    Element* getRoot() const;
    // root = the first child when that is an element, none otherwise.
    void updateRoot();

    std::string version = "1.0";
    std::string encoding = "UTF-8";
    bool standalone = true;
    Element* root = nullptr; // not owning; also one of children
};

} // namespace AdvXMLParser
