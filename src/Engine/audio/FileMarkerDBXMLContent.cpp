/*
 * Keeps the identifying attributes at the head of a marker document and ties them to the marker
 * list they belong to. The list hands its root element to this object first, then handles its own
 * children. Both sides hold a raw pointer to the other and neither owns it, so each destructor
 * clears its partner's pointer.
 */
#include "audio/FileMarkerDBXMLContent.h"

#include "audio/FileMarkerData.h"
#include "foundation/FileUtils.h"
#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

#include <QDateTime>

#include <cerrno>
#include <cstdlib>

FileMarkerDBXMLContent::FileMarkerDBXMLContent(FileMarkerData* list_, bool stamp) : list(list_)
{
    if (list) {
        // A list has one header at a time: the displaced one loses its list pointer, so its
        // destructor cannot touch the new link.
        if (list->header && list->header != this)
            list->header->list = nullptr;
        list->header = this;
    }
    if (stamp) {
        tag = createUniqueId();
        saveTime = QDateTime::currentSecsSinceEpoch();
    }
}

FileMarkerDBXMLContent::~FileMarkerDBXMLContent()
{
    if (list && list->header == this)
        list->header = nullptr;
}

QString FileMarkerDBXMLContent::saveTimeText() const
{
    return QDateTime::fromSecsSinceEpoch(saveTime).toLocalTime().toString("ddd MMM dd HH:mm:ss yyyy\n");
}

void FileMarkerDBXMLContent::readFromXML(const AdvXMLParser::Element& element)
{
    readXMLAttribute(tag, element, "tag");
    readXMLAttribute(computer, element, "computer");
    readXMLAttribute(user, element, "user");
    const std::string time = AdvXMLParser::trimSpaces(element.getAttribute("saveTime")->getValue());
    if (!time.empty()) {
        // strtoll leaves errno alone on success, so an older error must be cleared first; an
        // out-of-range number then gives 0.
        errno = 0;
        char* end = nullptr;
        const long long value = std::strtoll(time.c_str(), &end, 10);
        saveTime = (errno == 0 && end != time.c_str()) ? value : 0;
    }
}

void FileMarkerDBXMLContent::writeToXML(AdvXMLParser::Element& element) const
{
    AdvXMLParser::setNodeText(element.getOrAddAttribute("tag"), tag);
    if (!computer.empty())
        AdvXMLParser::setNodeText(element.getOrAddAttribute("computer"), computer);
    if (!user.empty())
        AdvXMLParser::setNodeText(element.getOrAddAttribute("user"), user);
    element.getOrAddAttribute("saveTime")->setInt64(saveTime);
}

std::string FileMarkerDBXMLContent::getRootElementName() const
{
    return "FileMarkers";
}
