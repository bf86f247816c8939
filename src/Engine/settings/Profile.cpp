/*
 * Keeps a settings document next to a map of registered parts, objects it points to but does not
 * own, and moves values between the two. Loading fills the document and the header members and
 * marks which parts the document contains; the parts themselves change only when applyToParts or
 * applyPartsFrom is called. In the other direction collectParts rewrites the parts' elements in
 * the document, and the save methods lay the header members over it and produce text. Elements
 * without a registered part stay in the document until it is replaced. There may be no document
 * yet, so methods test for it or create one.
 */
#include "settings/Profile.h"

#include "foundation/StringConversions.h"
#include "foundation/StringTable.h"
#include "settings/SettingsFileVersion.h"
#include "settings/SettingsGlobals.h"
#include "settings/SettingsLocaleGuard.h"
#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"
#include "xml/InvalidXMLException.h"
#include "xml/Parser.h"
#include "xml/WriteContext.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace
{

// A key's position is its bit number, from 0 for "frequencyScale" to 15 for "auxWindowLayout", and
// the key is also the attribute name under ContentDescription. Moving a key would attach stored
// texts to another bit; renaming one would lose the texts in existing files.
const char* const contentBitKeys[Profile::kContentBitCount] = {
    "frequencyScale",   "timeZoom",          "analyzerDisplayType", "innerWindowLayout",
    "colorMap",         "toolbars",          "allUserSettings",     "uiFontsAndColors",
    "keyboardShortcuts", "sliderSettings",   "sliderLayout",        "rulersAndFilters",
    "analyzerSettings", "fundamentalRanges", "analysisView",        "auxWindowLayout"};

const char* const contentDescriptionElementName = "ContentDescription";

// A missing child comes back as the null element, so callers test the address with isNull before
// they rely on the result.
const AdvXMLParser::Element& firstChildElement(const AdvXMLParser::NodeContainer& parent, const std::string& name)
{
    return *static_cast<const AdvXMLParser::Element*>(parent.getElement(name));
}

void setAttributeText(AdvXMLParser::Element& element, const char* attributeName, const std::string& text)
{
    AdvXMLParser::setNodeText(element.getOrAddAttribute(attributeName), text);
}

bool isCharacterData(const AdvXMLParser::XMLNode& node)
{
    return node.isType(AdvXMLParser::TEXT_NODE) || node.isType(AdvXMLParser::CDATA_SECTION_NODE)
           || node.isType(AdvXMLParser::ENTITY_REFERENCE_NODE);
}

// The XML text of a document, compact or with the usual two-blank indentation.
std::string serialize(const AdvXMLParser::Document& document, bool compact)
{
    std::string text;
    AdvXMLParser::WriteContext context(text, nullptr, compact ? AdvXMLParser::WriteContext::Compact : 0);
    document.write(context);
    return text;
}

} // namespace

Profile::Profile()
    : contentDescription(kContentBitCount)
{
}

// Without copyDocument the new profile gets the header members and part registrations but holds no
// document, so applyToParts does nothing on it until one is loaded or collected.
Profile::Profile(const Profile& other, bool copyDocument)
    : LoadableFromXML(other)
{
    copyHeaderFrom(other);
    if (copyDocument && other.document)
        document.reset(other.document->clone());
}

Profile::Profile(const Profile& other)
    : Profile(other, true)
{
}

Profile& Profile::operator=(const Profile& other)
{
    if (this == &other)
        return *this;
    // Cloned before any member changes, so that a clone that throws leaves this profile with its
    // old header and document.
    std::unique_ptr<AdvXMLParser::Document> copy(other.document ? other.document->clone() : nullptr);
    copyHeaderFrom(other);
    document = std::move(copy);
    return *this;
}

Profile::~Profile() = default;

// The parts map is copied with its pointers: both profiles then read and write the same part
// objects, which must outlive both or be removed from each. The stored and translated texts travel
// along, so a copy also saves an untouched category or description in its original wording.
void Profile::copyHeaderFrom(const Profile& other)
{
    name = other.name;
    tag = other.tag;
    description = other.description;
    category = other.category;
    included = other.included;
    contentDescription = other.contentDescription;
    parts = other.parts;
    compactOutput = other.compactOutput;
    categoryAsStored = other.categoryAsStored;
    categoryAsRead = other.categoryAsRead;
    descriptionAsStored = other.descriptionAsStored;
    descriptionAsRead = other.descriptionAsRead;
}

std::string Profile::getContentBitKey(int bit)
{
    return bit >= 0 && bit < kContentBitCount ? std::string(contentBitKeys[bit]) : std::string();
}

// Parts are keyed by element name, so a second part with the same name takes the place of the
// first. The included mark of an existing entry is kept, which lets a part be registered after the
// document was loaded and still count as included.
void Profile::addPart(LoadableFromXML* part)
{
    if (!part)
        return;
    const std::string partName = part->getRootElementName();
    if (partName.empty())
        return;
    parts[partName].part = part;
}

// The name comes from a virtual call, so the part must still be whole, not already in its base
// destructor. The pointer is compared as well, so that removing a part that was replaced under its
// name does not throw out its successor.
void Profile::removePart(LoadableFromXML* part)
{
    if (!part)
        return;
    const auto it = parts.find(part->getRootElementName());
    if (it != parts.end() && it->second.part == part)
        parts.erase(it);
}

bool Profile::isPartIncluded(const std::string& partName) const
{
    const auto it = parts.find(partName);
    return it != parts.end() && it->second.included;
}

// The element name is ignored, as a profile is read from the root. Unlike the base, null or empty
// text is not answered with false but goes to the parser, so the method returns true or throws.
bool Profile::loadFromString(const char* text, const char* /*elementName*/, int length)
{
    SettingsLocaleGuard guard;
    if (!text)
        text = "";
    length = settingsTextLength(text, length);

    AdvXMLParser::Parser parser;
    std::unique_ptr<AdvXMLParser::Document> parsed(parser.parse(text, length));
    const AdvXMLParser::Element* root = parsed->getRoot();

    takeSettingsFileVersion(*root);
    if (root->getName() != kSettingsRootName && root->getName() != kStoredProfileRootName)
        throw InvalidXMLException(root, InvalidXMLException::Unexpected, std::string());

    // Only a document that passed every check replaces the one held, so a
    // refused file costs the profile nothing.
    document = std::move(parsed);
    readHeader(*document->getRoot(), false);
    return true;
}

void Profile::readFromXML(const AdvXMLParser::Element& element)
{
    readHeader(element, false);
}

// Makes the document hold the element's content, then reads the header members and part marks from
// it. A missing name, tag, category or description empties its member, while a missing or empty
// "included" keeps the mask held so far.
void Profile::readHeader(const AdvXMLParser::Element& element, bool applyParts)
{
    SettingsLocaleGuard guard;
    // When loadFromString passes the document's own root, nothing is copied. Any other element is
    // copied in full before the old document is released, since it may lie inside that document;
    // after this block only root may be used.
    if (!document || &element != document->getRoot()) {
        // A nameless (null) element would give a root that cannot be written.
        const std::string rootName = element.getName().empty() ? std::string(kSettingsRootName) : element.getName();
        std::unique_ptr<AdvXMLParser::Document> copy(new AdvXMLParser::Document(rootName));
        copyElementTree(element, *copy->getRoot(), false);
        document = std::move(copy);
    }
    AdvXMLParser::Element& root = *document->getRoot();

    name = root.getOrAddAttribute("name")->getValue();
    displayName = StringTable::translateUserContent(name);
    tag = root.getOrAddAttribute("tag")->getValue();
    // Both forms are kept so that writing can tell an edit from a translation. If the file has "A"
    // and it is shown as "B", a member still equal to "B" is written as "A", and one changed to
    // "C" is written as "C".
    categoryAsStored = root.getOrAddAttribute("category")->getValue();
    categoryAsRead = StringTable::translateUserContent(categoryAsStored);
    category = categoryAsRead;
    descriptionAsStored = root.getOrAddAttribute("description")->getValue();
    descriptionAsRead = StringTable::translateUserContent(descriptionAsStored);
    description = descriptionAsRead;
    const std::string includedText = root.getOrAddAttribute("included")->getValue();
    if (!includedText.empty())
        included = static_cast<std::int64_t>(std::strtoll(includedText.c_str(), nullptr, 10));

    contentDescription.resize(kContentBitCount);
    const AdvXMLParser::Element& descriptions = firstChildElement(root, contentDescriptionElementName);
    for (int bit = 0; bit < kContentBitCount; ++bit)
        readXMLAttribute(contentDescription[static_cast<std::size_t>(bit)], descriptions, contentBitKeys[bit]);

    // Marks left from an earlier document are cleared first, so that included tells what this
    // document contains.
    for (auto& entry : parts)
        entry.second.included = false;
    for (AdvXMLParser::XMLNode* child : root.children) {
        if (!child->isType(AdvXMLParser::ELEMENT_NODE))
            continue;
        // A name nobody registered gets an entry without a part. isPartIncluded can then answer
        // for it, and a later addPart finds the mark already set.
        PartEntry& entry = parts[child->getName()];
        entry.included = true;
        if (applyParts && entry.part)
            entry.part->readFromXML(*static_cast<const AdvXMLParser::Element*>(child));
    }
}

// Writes the registered parts that are marked included, or with all every registered part, as long
// as canSave agrees. With recreate the document starts empty, so elements without a registered
// part are dropped; otherwise they stay.
void Profile::collectParts(bool all, bool recreate)
{
    SettingsLocaleGuard guard;
    if (!document || recreate) {
        document.reset(new AdvXMLParser::Document(kSettingsRootName));
        // The parts write the current format; without the version a later
        // applyToParts would take the document for the oldest one and read
        // old keys (sliders, line widths) out of it.
        document->getRoot()->getOrAddAttribute("releaseVersion")->setInt(kSettingsReleaseVersion);
    }
    AdvXMLParser::Element* root = document->getRoot();
    for (const auto& entry : parts) {
        LoadableFromXML* part = entry.second.part;
        if (!part || !(entry.second.included || all) || !part->canSave())
            continue;
        // Written aside first, so that a writer that throws leaves the part's
        // old element in the document.
        std::unique_ptr<AdvXMLParser::Element> fresh(new AdvXMLParser::Element(root, entry.first));
        part->writeToXML(*fresh);
        // The old element goes only once the new one is complete. The new one is appended, so a
        // rewritten part ends up last among the root's children, and release passes its ownership
        // to the root.
        root->removeElement(entry.first, 0);
        root->appendChild(fresh.release());
    }
}

// Pushes the document's elements into the parts marked included, or with all into every registered
// part.
void Profile::applyToParts(bool all)
{
    if (!document)
        return;
    SettingsLocaleGuard guard;
    // The version is shared by all loads, and another file may have been read since this document
    // was parsed, so it is set again before any part chooses its keys by it.
    currentFileVersion = readReleaseVersion(*document);
    const AdvXMLParser::Element& root = *document->getRoot();
    for (const auto& entry : parts) {
        LoadableFromXML* part = entry.second.part;
        if (!part || !(entry.second.included || all))
            continue;
        const AdvXMLParser::Element& element = firstChildElement(root, entry.first);
        // A part whose element is missing keeps its values; even with all it is not reset to
        // defaults.
        if (!AdvXMLParser::isNull(&element))
            part->readFromXML(element);
    }
}

// Fills this profile's parts from the other's document and leaves this profile's own document as
// it is. A part is read only if it is registered here and marked included there; the other profile
// needs no part object for it.
void Profile::applyPartsFrom(const Profile& other)
{
    if (!other.document)
        return;
    SettingsLocaleGuard guard;
    const AdvXMLParser::Element& otherRoot = *other.document->getRoot();
    for (const auto& entry : parts) {
        if (!entry.second.part || !other.isPartIncluded(entry.first))
            continue;
        entry.second.part->readFromXML(firstChildElement(otherRoot, entry.first));
    }
}

void Profile::writeHeaderTo(AdvXMLParser::Element& root) const
{
    if (!name.empty())
        setAttributeText(root, "name", name);
    if (!tag.empty())
        setAttributeText(root, "tag", tag);
    // A member that still holds the translation made when it was read goes
    // back as the text the file had, not in the reader's language.
    if (!category.empty())
        setAttributeText(root, "category", category == categoryAsRead ? categoryAsStored : category);
    if (!description.empty())
        setAttributeText(root, "description",
                         description == descriptionAsRead ? descriptionAsStored : description);
    if (included != 0)
        root.getOrAddAttribute("included")->setInt64(static_cast<long long>(included));

    AdvXMLParser::Element* descriptions = nullptr;
    // The vector can have another length than the key table; the smaller count keeps the index
    // inside both.
    const std::size_t count = std::min<std::size_t>(contentDescription.size(), kContentBitCount);
    for (std::size_t bit = 0; bit < count; ++bit) {
        if (contentDescription[bit].empty())
            continue;
        // Created at the first text that is not empty, so a profile without descriptions gets no
        // empty ContentDescription element.
        if (!descriptions)
            descriptions = root.getOrAddElement(contentDescriptionElementName);
        setAttributeText(*descriptions, contentBitKeys[bit], contentDescription[bit]);
    }
}

// Writes the version and header into the held document itself, so the profile changes with the
// call, unlike in saveToString, which works on a separate document. Without a document, text is
// left as it was.
void Profile::saveDocumentToString(std::string& text, bool withVersion)
{
    if (!document)
        return;
    SettingsLocaleGuard guard;
    AdvXMLParser::Element& root = *document->getRoot();
    if (withVersion) {
        root.getOrAddAttribute("releaseVersion")->setInt(kSettingsReleaseVersion);
        setAttributeText(root, "build", kBuildText);
    }
    writeHeaderTo(root);
    text = serialize(*document, compactOutput);
}

// Copies the document's tree into the element, then writes the header members over it, so a value
// changed since loading wins over the copied attribute. Without a document only the header is
// written.
void Profile::writeToXML(AdvXMLParser::Element& element) const
{
    if (document) {
        const AdvXMLParser::Element* root = document->getRoot();
        // Copying the root into itself would add to the very child list being walked, and an
        // element that already has content is not mixed with this one. In both cases the element
        // stays as it is, without the header too.
        if (&element == root || !element.isEmpty())
            return;
        copyElementTree(*root, element, false);
    }
    // The header members are what a stored profile's export sets; without
    // them the written file would lose its name, description and mask.
    writeHeaderTo(element);
}

// Takes the same steps as the base but serializes by compactOutput, where the base has one fixed
// layout. The result is assigned at the end, so a throw on the way leaves out unchanged.
void Profile::saveToString(std::string& out, bool withVersion, const char* rootName,
                           const char* nameAttribute) const
{
    SettingsLocaleGuard guard;
    AdvXMLParser::Document target(rootName ? std::string(rootName) : getRootElementName());
    AdvXMLParser::Element* root = target.getRoot();
    AdvXMLParser::Element* element = rootName ? root->addElement(getRootElementName()) : root;
    if (nameAttribute)
        setAttributeText(*element, "name", nameAttribute);
    writeToXML(*element);
    if (withVersion)
        root->getOrAddAttribute("releaseVersion")->setInt(kSettingsReleaseVersion);
    out = serialize(target, compactOutput);
}

std::string Profile::getRootElementName() const
{
    return kSettingsRootName;
}

// For "A.B.C" the walk goes from the other root to A and B, and C is the source; here A and B are
// created if missing and C is replaced. Only C is copied with its content: a newly made A or B
// gets none of the other's attributes. A path with one component names a child of the root.
bool Profile::copyPathFrom(const Profile& other, const std::string& path)
{
    std::vector<std::string> components;
    if (splitString(path, ".", components) == 0 || !other.document)
        return false;

    const AdvXMLParser::Element* from = other.document->getRoot();
    for (std::size_t i = 0; i + 1 < components.size() && !AdvXMLParser::isNull(from); ++i)
        from = &firstChildElement(*from, components[i]);
    const AdvXMLParser::Element& source = firstChildElement(*from, components.back());
    // Checked before anything here is created or removed, so a path that does not exist in the
    // other profile leaves this one unchanged.
    if (AdvXMLParser::isNull(from) || AdvXMLParser::isNull(&source))
        return false;

    SettingsLocaleGuard guard;
    if (!document)
        document.reset(new AdvXMLParser::Document(other.document->getRoot()->getName()));
    AdvXMLParser::Element* to = document->getRoot();
    for (std::size_t i = 0; i + 1 < components.size(); ++i)
        to = to->getOrAddElement(components[i], 0);
    to->removeElement(components.back(), 0);
    copyElementTree(source, *to, true);
    return true;
}

// With asChild a new child named like the source receives the copy. Without it the destination
// itself is filled: attributes of the same name are overwritten and the children are added behind
// those already there. Children are copied by recursion with asChild set.
void Profile::copyElementTree(const AdvXMLParser::Element& source, AdvXMLParser::Element& destination,
                              bool asChild)
{
    if (AdvXMLParser::isNull(&destination))
        return;
    AdvXMLParser::Element* target = asChild ? destination.addElement(source.getName()) : &destination;
    for (const AdvXMLParser::Attribute* attribute : source.attributes)
        AdvXMLParser::setNodeText(target->getOrAddAttribute(attribute->getName()), attribute->getText());

    // Text, character data and references next to each other are one value;
    // trimming each piece alone would eat the blanks around an "&amp;".
    std::string pendingText;
    // The pieces "a ", "&" and " b" are joined and added as the one text "a & b"; trimmed singly
    // they would give "a&b". Blank runs, such as the indentation between elements, trim to nothing
    // and are dropped.
    auto flushText = [&]() {
        const std::string trimmed = AdvXMLParser::trimSpaces(pendingText);
        if (!trimmed.empty())
            target->addText(trimmed);
        pendingText.clear();
    };
    for (const AdvXMLParser::XMLNode* child : source.children) {
        if (isCharacterData(*child)) {
            pendingText += child->getText();
            continue;
        }
        // Any other node ends the run of text, which is added first so that it keeps its place
        // before that node.
        flushText();
        if (child->isType(AdvXMLParser::ELEMENT_NODE)) {
            copyElementTree(*static_cast<const AdvXMLParser::Element*>(child), *target, true);
        } else {
            // Comments and processing instructions are not content; they stay
            // what they are.
            target->appendChild(child->clone(target));
        }
    }
    // Text behind the last child element, or the whole text of an element without children, is
    // still pending here.
    flushText();
}
