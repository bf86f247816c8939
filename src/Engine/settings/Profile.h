#pragma once
// A set of settings parts held in one XML document: the user settings file,
// the built-in defaults, a stored profile, an exported "*.svpr" file or the
// profile embedded in a saved audio file.
//
// Parts are LoadableFromXML objects registered under their
// getRootElementName; the profile does not own them (they must outlive their
// registration or be removed with removePart). collectParts writes the parts
// into the document, applyToParts reads the document back into them, and the
// header ("name", "tag", "category", "description", "included" and the child
// "ContentDescription") describes a stored profile to the user. Parts are
// always visited in ascending byte order of their element names.
//
// As a file, a profile is read with the base's loadFromFile (which reaches
// loadFromString here) and written with the base's saveToFile: a new
// "Sonvela" document into which writeToXML copies this profile's document,
// with "releaseVersion" 7, written as UTF-16 with a byte-order mark through a
// temporary beside the target, so a failed save leaves the old file whole.
//
// Failures: loadFromString throws AdvXMLParser::ParsingException for broken
// text, InvalidXMLException (template 10) for a "releaseVersion" above 7 and
// InvalidXMLException (template 0, "<X> is unexpected in this context") for
// a root other than "Sonvela" or "Profile". A failed load leaves the profile
// exactly as it was (document, header and parts). Exceptions of a part's
// reader or writer pass to the caller; collectParts then leaves that part's
// old element in place.
//
// Threads: GUI thread only; every operation that reads or writes a document
// runs under the settings numeric-locale guard.
#include "SonvelaVersion.h"
#include "settings/LoadableFromXML.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace AdvXMLParser
{
class Document;
class Element;
}

class Profile : public LoadableFromXML
{
public:
    // Content bits of a stored profile; each names one attribute of
    // "ContentDescription".
    static constexpr int kContentBitCount = 16;
    // The build text a profile embedded in another file carries as "build".
    static constexpr const char* kBuildText = SONVELA_VERSION_STRING;
    // The root element name of settings files.
    static constexpr const char* kSettingsRootName = "Sonvela";
    // The root element name a profile has inside a stored profile.
    static constexpr const char* kStoredProfileRootName = "Profile";

    struct PartEntry
    {
        LoadableFromXML* part = nullptr; // not owning; null for a name only seen in a document
        bool included = false;           // the document last read holds an element of this name
    };
    using PartMap = std::map<std::string, PartEntry>;

    Profile();
    // Copies the header and the part map; the document only with copyDocument.
    Profile(const Profile& other, bool copyDocument);
    // As above with the document.
    Profile(const Profile& other);
    // Header, part map and a deep copy of the document (none when the other
    // has none). displayName is not copied.
    Profile& operator=(const Profile& other);
    ~Profile() override;

    // The attribute name of content bit 0..15 in "ContentDescription"
    // ("frequencyScale" ... "auxWindowLayout"); empty outside that range.
    static std::string getContentBitKey(int bit);

    // Registers the part under its element name (an empty name registers
    // nothing); a later part of the same name takes the entry over. Keeps the
    // entry's included flag.
    void addPart(LoadableFromXML* part);
    // Erases the entry of the part's name when it still refers to this part.
    void removePart(LoadableFromXML* part);
    // Whether an entry of that name exists and the document last read holds
    // its element.
    bool isPartIncluded(const std::string& partName) const;

    // Parses the text (length bytes, 0 = up to the zero byte; an empty text
    // is a parse error) and keeps the document, then reads the header without
    // applying the parts. The element name is not used.
    bool loadFromString(const char* text, const char* elementName = nullptr, int length = 0) override;

    // readHeader without applying the parts.
    void readFromXML(const AdvXMLParser::Element& element) override;

    // Makes the element this profile's document (copying it unless it is
    // already the document's root), reads the header from it, adds the
    // header attributes that are missing (empty), marks the entries whose
    // elements it holds as included (adding entries without a part for
    // unknown names) and, with applyParts, reads each registered part from
    // its element.
    void readHeader(const AdvXMLParser::Element& element, bool applyParts);

    // Writes the registered parts (all, or only the included ones) whose
    // canSave is true into the document, each as a fresh element at the end
    // of the root's children; with recreate, or without a document, into a
    // new "Sonvela" document that carries "releaseVersion" 7 (the format the
    // parts write).
    void collectParts(bool all, bool recreate);

    // Sets currentFileVersion from the document's "releaseVersion" (0 when
    // absent) and reads every registered part (all, or only the included
    // ones) from its first element; parts without an element are untouched.
    // Nothing happens without a document.
    void applyToParts(bool all);

    // Reads each registered part that the other profile marks as included
    // from the other document's element of that name, or from the null
    // element when that document has none (so the reader puts its defaults
    // back). Nothing happens when the other has no document.
    void applyPartsFrom(const Profile& other);

    // Writes the header into the document (with withVersion also
    // "releaseVersion" 7 and "build") and replaces `text` with the document's
    // XML (compact when compactOutput is set). Without a document `text` is
    // left as it was.
    void saveDocumentToString(std::string& text, bool withVersion);

    // Into an empty element other than the document's own root: the root's
    // attributes and children, then the header fields set in this object.
    void writeToXML(AdvXMLParser::Element& element) const override;

    // The base's form (a new document, writeToXML, "releaseVersion"), written
    // compact when compactOutput is set.
    void saveToString(std::string& out, bool withVersion = false, const char* rootName = nullptr,
                      const char* nameAttribute = nullptr) const override;

    // "Sonvela".
    std::string getRootElementName() const override;

    // Replaces the element at the dotted path (for example
    // "Options.AnalyzerInput") with a copy of the other profile's element at
    // that path, creating the elements above it here when missing (and a
    // document named like the other's root when there is none). False, with
    // nothing changed, when the path is empty or the other has no such
    // element.
    bool copyPathFrom(const Profile& other, const std::string& path);

    // Copies the source's attributes and children into the destination (as a
    // new child of it when asChild is set). Runs of text, character data and
    // references become one text with blanks, tabs and line breaks trimmed
    // from both ends; comments and processing instructions are copied as
    // they are.
    static void copyElementTree(const AdvXMLParser::Element& source, AdvXMLParser::Element& destination,
                                bool asChild);

    const AdvXMLParser::Document* getDocument() const { return document.get(); }
    AdvXMLParser::Document* getDocument() { return document.get(); }
    const PartMap& getParts() const { return parts; }

    std::string name;
    std::string displayName; // name in the interface language; not copied
    std::string category;    // translated when read
    std::string description; // translated when read
    std::string tag;
    std::int64_t included = 0;
    std::vector<std::string> contentDescription;
    bool compactOutput = false;

private:
    void copyHeaderFrom(const Profile& other);
    void writeHeaderTo(AdvXMLParser::Element& root) const;

    std::unique_ptr<AdvXMLParser::Document> document;
    PartMap parts;
    // The category and description texts as the document held them before
    // translation, with the translations made of them: an unchanged member is
    // written back as the original, never as its translation.
    std::string categoryAsStored;
    std::string categoryAsRead;
    std::string descriptionAsStored;
    std::string descriptionAsRead;
};
