/*
 * Implements the shared load and save paths around a subclass's readFromXML and writeToXML.
 * Loading a file checks and decodes it, then passes the text to the virtual loadFromString, which
 * parses it, takes the file version and calls the reader; saving runs the other way through
 * saveToString. Errors gain detail on the way up: the text level lets them pass, the file level
 * adds path and text, and the try functions turn them into false.
 */
#include "settings/LoadableFromXML.h"

#include "foundation/FileUtils.h"
#include "foundation/IOException.h"
#include "settings/SettingsFileVersion.h"
#include "settings/SettingsGlobals.h"
#include "settings/SettingsLocaleGuard.h"
#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"
#include "xml/InvalidXMLException.h"
#include "xml/Parser.h"
#include "xml/ParsingException.h"
#include "xml/WriteContext.h"

#include <QFileInfo>
#include <QString>

#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>

namespace
{
[[noreturn]] void throwCannotRead(const std::string& path)
{
    throw IOException::cannotOpenForReading(path);
}
}

LoadableFromXML::~LoadableFromXML() = default;

bool LoadableFromXML::loadFromString(const char* text, const char* elementName, int length)
{
    SettingsLocaleGuard guard;
    if (!text)
        return false;
    // From here on the length is the real one, so 0 means that there is nothing to parse and no
    // longer "up to the terminator".
    length = settingsTextLength(text, length);
    if (length == 0)
        return false;

    AdvXMLParser::Parser parser;
    // The document lives only for this call and is released even when the reader throws. A reader
    // must therefore copy what it needs and keep no pointer to an element.
    const std::unique_ptr<AdvXMLParser::Document> document(parser.parse(text, length));
    const AdvXMLParser::Element* root = document->getRoot();

    // The version is on the root even when the object is read from a child. It is taken first
    // because readers may choose their keys by it, and because a refused version then leaves the
    // object untouched.
    takeSettingsFileVersion(*root);

    if (elementName) {
        const AdvXMLParser::XMLNode* child = root->getElement(elementName);
        if (!AdvXMLParser::isNull(child) && child->isType(AdvXMLParser::ELEMENT_NODE))
            readFromXML(*static_cast<const AdvXMLParser::Element*>(child));
    } else {
        readFromXML(*root);
    }
    return true;
}

bool LoadableFromXML::loadFromFile(const char* path, const char* elementName)
{
    const std::string pathText = path ? path : "";
    const QFileInfo info(QString::fromUtf8(pathText.c_str()));
    // A folder would open as an empty file; it is refused like a missing one.
    if (pathText.empty() || !info.isFile())
        throwCannotRead(pathText);
    // The limit is 64 << 20 = 67108864 bytes, and a file of exactly that size still passes. It
    // also keeps the text length well inside the range of int for the cast below.
    if (info.size() > kMaxSettingsFileBytes)
        throw NMException(UserReason(
            "LoadableFromXML",
            QT_TRANSLATE_NOOP("LoadableFromXML", "ERROR: The file %1 is too large to be a settings file."),
            {UserReason(pathText)}));

    // Declared outside the try block because both handlers need the text to show the offending
    // line.
    std::string text;
    if (!readTextFile(pathText.c_str(), text))
        throwCannotRead(pathText);

    try {
        // The decoded text may hold zero bytes; the parser stops at the first.
        return loadFromString(text.c_str(), elementName, static_cast<int>(text.size()));
    } catch (const AdvXMLParser::ParsingException& error) {
        throw InvalidXMLException(error, pathText, text);
    } catch (InvalidXMLException& error) {
        error.addFileContext(pathText, text);
        throw;
    }
}

bool LoadableFromXML::loadFromFile(const std::string& path)
{
    return loadFromFile(path.c_str(), nullptr);
}

// Only a file that cannot be read leads to the fallback. One that is read but refused, for example
// for a parse error, skips the inner handler and ends in the outer one; an empty file simply
// answers false. Without a fallback, an unreadable path gives false with no message.
bool LoadableFromXML::tryLoadFromFile(const char* path, const char* fallbackPath)
{
    try {
        try {
            return loadFromFile(path, nullptr);
        } catch (const IOException&) {
            if (!fallbackPath)
                return false;
        }
        return loadFromFile(fallbackPath, nullptr);
    } catch (const NMException& error) {
        std::fputs(error.what(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
        return false;
    }
}

void LoadableFromXML::writeToXML(AdvXMLParser::Element&) const
{
}

// With rootName "R" and an object named "ImageExport" the result is R holding one ImageExport
// child: the name attribute goes on the child, the version on R, where loadFromString looks for
// it.
void LoadableFromXML::saveToString(std::string& out, bool withVersion, const char* rootName,
                                   const char* nameAttribute) const
{
    SettingsLocaleGuard guard;
    AdvXMLParser::Document document(rootName ? std::string(rootName) : getRootElementName());
    AdvXMLParser::Element* root = document.getRoot();
    AdvXMLParser::Element* element = rootName ? root->addElement(getRootElementName()) : root;
    // Set before writeToXML, so a writer that sets a "name" of its own has the last word.
    if (nameAttribute)
        AdvXMLParser::setNodeText(element->getOrAddAttribute("name"), nameAttribute);
    writeToXML(*element);
    if (withVersion)
        root->getOrAddAttribute("releaseVersion")->setInt(kSettingsReleaseVersion);

    std::string text;
    AdvXMLParser::WriteContext context(text);
    document.write(context);
    out.swap(text);
}

void LoadableFromXML::saveToFile(const char* path, const char* rootName, const char* nameAttribute) const
{
    const std::string pathText = path ? path : "";
    if (pathText.empty())
        throw IOException::cannotOpenForWriting(pathText);
    // A folder that cannot be made shows up as the file failing to open.
    createDirectoryForFile(pathText.c_str());
    std::string text;
    // The whole text is built before the file is opened, so a writer that throws leaves the old
    // file alone.
    saveToString(text, true, rootName, nameAttribute);
    writeTextFileUtf16(pathText.c_str(), text);
}

bool LoadableFromXML::canSave() const
{
    return true;
}

std::string LoadableFromXML::getRootElementName() const
{
    return "Element";
}

std::string LoadableFromXML::getValueSummary() const
{
    return std::string();
}

bool tryLoadFromString(LoadableFromXML& object, const char* text)
{
    try {
        return object.loadFromString(text, nullptr, 0);
    } catch (...) {
        return false;
    }
}

// Passes no length, so text behind an embedded zero byte is not read.
bool tryLoadFromString(LoadableFromXML& object, const std::string& text)
{
    return tryLoadFromString(object, text.c_str());
}

// A missing version counts as 0 here, that is, as older than every numbered format, whereas
// loadFromString takes it as 7.
int readReleaseVersion(const AdvXMLParser::Document& document)
{
    const std::string text = document.getRoot()->getAttribute("releaseVersion")->getValue();
    return text.empty() ? 0 : xmlTextToInt(text);
}
