#pragma once
// The slider data of a few files, kept by name with the newest last and
// persisted as the element "SliderDataCache" of the user settings file (one
// "SliderData" child per entry, each with its "name" and "timestamp").
//
// Owned by the engine and registered with the user settings; GUI thread
// only. At most maxEntries remain after a store; reading appends to what is
// held and never fails (an unreadable child keeps the defaults of a new
// SliderData). A settings file cannot make it hold more than maxReadEntries.
#include "settings/LoadableFromXML.h"

#include <memory>
#include <string>
#include <vector>

class SliderData;

class SliderDataCache : public LoadableFromXML
{
public:
    static constexpr std::size_t maxEntries = 6;
    static constexpr std::size_t maxReadEntries = 64;

    SliderDataCache();
    ~SliderDataCache() override;
    SliderDataCache(const SliderDataCache&) = delete;
    SliderDataCache& operator=(const SliderDataCache&) = delete;

    // An empty key stores nothing. The stored entry gets the key as its name
    // and the current time (ms since the epoch, UTC) as its timestamp.
    void store(const std::string& key, const SliderData& source);
    // The newest entry named key, or null.
    SliderData* find(const std::string& key) const;
    std::size_t size() const { return entries.size(); }
    const SliderData& at(std::size_t index) const { return *entries[index]; }

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;

private:
    std::vector<std::unique_ptr<SliderData>> entries;
};
