#pragma once
// Abstract base of every object kept in an XML settings, scheme, profile,
// cache, marker or slider file.
//
// A subclass supplies readFromXML and writeToXML and, where it differs,
// canSave, getRootElementName and getValueSummary; loading from text or a
// file, saving to text or a file, the file-version rule and the numeric
// locale (SettingsLocaleGuard around every load and save) are inherited.
// A subclass that overrides one loadFromFile overload should bring the other
// into scope (`using LoadableFromXML::loadFromFile;`); the std::string form
// calls the C-string form virtually, so an override is reached through both.
//
// Threads: loads and saves of one object run on one thread at a time (the
// GUI thread for everything the settings model holds). The numeric locale is
// switched for the calling thread only.
//
// Failures:
//  - loadFromString: a parse error propagates as AdvXMLParser::ParsingException;
//    a "releaseVersion" above kSettingsReleaseVersion throws InvalidXMLException
//    (template NewerVersion); a reader's exceptions pass unchanged.
//  - loadFromFile: a missing or unreadable file throws IOException
//    ("ERROR: Could not open file: <path> for reading."); a file larger than
//    kMaxSettingsFileBytes throws NMException; a parse error becomes an
//    InvalidXMLException with the path, line, position and offending line; an
//    InvalidXMLException from a reader gets that file context added. Loading
//    never writes to the file.
//  - saveToFile: writes through a temporary beside the target and renames it
//    over the file, so a failed save leaves the old file as it was; throws
//    IOException when the file cannot be opened or written.
#include <QtGlobal>

#include <string>

namespace AdvXMLParser
{
class Document;
class Element;
}

// Settings files larger than this (64 MiB) are refused unread.
constexpr qint64 kMaxSettingsFileBytes = qint64(64) << 20;

class LoadableFromXML
{
public:
    LoadableFromXML() = default;
    LoadableFromXML(const LoadableFromXML&) = default;
    LoadableFromXML& operator=(const LoadableFromXML&) = default;
    virtual ~LoadableFromXML();

    // Reads the object's fields from its element, which may be the shared
    // null element (then every attribute counts as absent).
    virtual void readFromXML(const AdvXMLParser::Element& element) = 0;

    // Parses the text (length bytes; 0 = up to the terminating zero byte) and
    // reads the object from the first child element of the root named
    // elementName (nothing is read when there is none) or, without a name,
    // from the root itself. Sets currentFileVersion from the root's
    // "releaseVersion" (7 when absent) before anything is read. False, with
    // nothing parsed or read, for an empty or null text; true otherwise.
    virtual bool loadFromString(const char* text, const char* elementName = nullptr, int length = 0);

    // Reads the whole file (UTF-8, or the encoding its byte-order mark names)
    // and loads it as loadFromString does; answers what that answers (false
    // for an empty file).
    virtual bool loadFromFile(const char* path, const char* elementName = nullptr);
    virtual bool loadFromFile(const std::string& path);

    // Loads the path; when it is missing or unreadable and a fallback is
    // given, loads the fallback instead. True when a file was loaded; false
    // when neither could be read, or an error of the NMException family
    // occurred (its message and a line feed then go to standard output).
    // Never throws an NMException.
    virtual bool tryLoadFromFile(const char* path, const char* fallbackPath = nullptr);

    // Writes the object's fields into its element; the base writes nothing.
    virtual void writeToXML(AdvXMLParser::Element& element) const;

    // Replaces `out` with the XML text of a new document (declaration, two-blank
    // indentation). Its root is named rootName, or getRootElementName when
    // none is given; with a rootName the object is written into a new child
    // element named getRootElementName, else into the root. nameAttribute,
    // when given, becomes the attribute "name" of the object's element. With
    // withVersion the root gets "releaseVersion" = 7. `out` is left as it was
    // when writeToXML throws.
    virtual void saveToString(std::string& out, bool withVersion = false, const char* rootName = nullptr,
                              const char* nameAttribute = nullptr) const;

    // Creates the folder of the path, then writes saveToString's text (with
    // the version) as UTF-16 little-endian with a byte-order mark.
    virtual void saveToFile(const char* path, const char* rootName = nullptr,
                            const char* nameAttribute = nullptr) const;

    // Whether the object is written into a profile or settings file (true).
    virtual bool canSave() const;
    // The element name, also the object's key inside a profile ("Element").
    virtual std::string getRootElementName() const;
    // A one-line text describing the current value (empty).
    virtual std::string getValueSummary() const;
};

// Calls the object's loadFromString with the text; false when that answers
// false or throws anything (the object may then be partly read).
bool tryLoadFromString(LoadableFromXML& object, const char* text);
bool tryLoadFromString(LoadableFromXML& object, const std::string& text);

// The integer value of the root element's "releaseVersion", 0 when it is
// missing or empty.
int readReleaseVersion(const AdvXMLParser::Document& document);
