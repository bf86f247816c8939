/*
 * Keeps slider data ordered oldest to newest, each entry's own name serving as its key. Storing
 * puts an entry at the back, lookups search from there, and the XML methods preserve the order.
 */
#include "sliders/SliderDataCache.h"

#include "foundation/FileUtils.h"
#include "sliders/SliderData.h"
#include "xml/AdvXMLParser.h"

#include <algorithm>

SliderDataCache::SliderDataCache() = default;
SliderDataCache::~SliderDataCache() = default;

void SliderDataCache::store(const std::string& key, const SliderData& source)
{
    if (key.empty())
        return;
    SliderData* stored = nullptr;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if ((*it)->name != key)
            continue;
        std::unique_ptr<SliderData> entry = std::move(*it);
        // A reverse iterator's base lies one element past it, hence the next. The erase
        // invalidates the iterator, so the loop must end here.
        entries.erase(std::next(it).base());
        *entry = source;
        stored = entry.get();
        entries.push_back(std::move(entry));
        break;
    }
    if (!stored) {
        // Leaves room for the new entry: 64 entries read from XML shrink to 5, and the push makes
        // 6.
        while (entries.size() > maxEntries - 1)
            entries.erase(entries.begin());
        entries.push_back(std::make_unique<SliderData>(source));
        stored = entries.back().get();
    }
    // Must follow the copy, or find would compare keys with the name source carried.
    stored->name = key;
    stored->timestamp = static_cast<std::uint64_t>(currentTimeMs());
}

// The cache keeps ownership; the pointer dangles once a store evicts the entry.
SliderData* SliderDataCache::find(const std::string& key) const
{
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if ((*it)->name == key)
            return it->get();
    return nullptr;
}

void SliderDataCache::readFromXML(const AdvXMLParser::Element& element)
{
    for (const AdvXMLParser::XMLNode* child : element.children) {
        if (!child->isType(AdvXMLParser::ELEMENT_NODE) || child->getName() != "SliderData")
            continue;
        // Entries held before the read count too.
        if (entries.size() >= maxReadEntries)
            break;
        auto entry = std::make_unique<SliderData>();
        entry->readFromXML(*static_cast<const AdvXMLParser::Element*>(child));
        entries.push_back(std::move(entry));
    }
}

void SliderDataCache::writeToXML(AdvXMLParser::Element& element) const
{
    for (const auto& entry : entries)
        if (AdvXMLParser::Element* child = element.addElement("SliderData"))
            entry->writeToXML(*child);
}

std::string SliderDataCache::getRootElementName() const
{
    return "SliderDataCache";
}
