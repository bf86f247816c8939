#pragma once
// The header of a marker document: a unique tag, the computer and user that
// wrote it and its save time (seconds since 1970-01-01 UTC), written as
// attributes on the "FileMarkers" root before the markers.
//
// Links itself as the header of its FileMarkerData at construction and
// unlinks itself when destroyed (a list destroyed first unlinks the header).
// GUI thread only; reading never fails: absent or empty attributes leave the
// values, a save time that is no number reads as 0.
#include "settings/LoadableFromXML.h"

#include <QString>

#include <cstdint>
#include <string>

class FileMarkerData;

class FileMarkerDBXMLContent : public LoadableFromXML
{
public:
    // With stamp: a new braced UUID as the tag and the current time.
    explicit FileMarkerDBXMLContent(FileMarkerData* list = nullptr, bool stamp = false);
    ~FileMarkerDBXMLContent() override;
    FileMarkerDBXMLContent(const FileMarkerDBXMLContent&) = delete;
    FileMarkerDBXMLContent& operator=(const FileMarkerDBXMLContent&) = delete;

    // Local time as "ddd MMM dd HH:mm:ss yyyy" and a line feed.
    QString saveTimeText() const;

    // "tag" (always), "computer" and "user" (when not empty), "saveTime".
    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;

    FileMarkerData* getList() const { return list; }

    std::string tag;
    std::string computer;
    std::string user;
    int64_t saveTime = 0;

private:
    friend class FileMarkerData;
    FileMarkerData* list = nullptr;
};
