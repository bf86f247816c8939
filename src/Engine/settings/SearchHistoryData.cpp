/*
 * Maintains a list of search terms ordered by last use, and packs search scopes, match modes and
 * marker switches into bit masks. New terms pass through addTerm, which merges, moves or trims
 * entries so that the newest stays at the back. Reading and writing XML keep that order, which the
 * trimming on both paths relies on.
 */
#include "settings/SearchHistoryData.h"

#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

#include <algorithm>
#include <cstring>

namespace
{
// Clearing both mode bits first means they are never set together: flags 11 with mode 0 becomes 3,
// then 7. A mode other than 0 or 1 leaves both clear.
std::uint32_t withMatchMode(std::uint32_t flags, int mode)
{
    return (flags & ~SearchHistoryData::kMatchModeMask) | SearchHistoryData::matchModeBits(mode);
}
}

// A match mode in the passed flags is dropped, so another mode needs setMatchMode afterwards.
SearchHistoryData::SearchTerm::SearchTerm(const std::string& term, std::uint32_t flags)
    : term(term)
    , flags(withMatchMode(flags, 0))
{
}

void SearchHistoryData::SearchTerm::setMatchMode(int mode)
{
    flags = withMatchMode(flags, mode);
}

SearchHistoryData::SearchHistoryData() = default;
SearchHistoryData::~SearchHistoryData() = default;

bool SearchHistoryData::isTypeEnabled(int kind) const
{
    const std::uint64_t bit = typeFlagOf(kind);
    return bit == 0 || (types & bit) != 0;
}

std::uint64_t SearchHistoryData::typeFlagOf(int kind)
{
    switch (kind) {
    case 0:
        return kRangeMarkers;
    case 1:
        return kAutoMarkers;
    case 5:
        return kPointMarkers;
    default:
        return 0;
    }
}

bool SearchHistoryData::hasAnyTypeEnabled() const
{
    return (types & kAllKindSwitches) != 0;
}

void SearchHistoryData::setTypeEnabled(std::uint64_t bit, bool on)
{
    if (on)
        types |= bit;
    else
        types &= ~bit;
}

void SearchHistoryData::toggleAllTypes()
{
    // A mixed state is cleared first: types 5 becomes 0, and the next call gives 7.
    setTypeEnabled(kAllKindSwitches, !hasAnyTypeEnabled());
}

void SearchHistoryData::setMatchMode(int mode)
{
    flags = withMatchMode(flags, mode);
}

std::uint32_t SearchHistoryData::matchModeBits(int mode)
{
    return mode == 1 ? 8u : mode == 0 ? 4u : 0u;
}

int SearchHistoryData::searchScope(std::uint32_t flags, const std::string& text)
{
    if (text.empty())
        return 0;
    // Must precede the single-bit test, which would answer 1 for both scopes.
    if ((flags & 3u) == 3u)
        return 3;
    if (flags & kSearchMarkerTexts)
        return 1;
    return static_cast<int>(flags & kSearchFileNames);
}

void SearchHistoryData::addTerm(const std::string& term, std::uint32_t termFlags)
{
    // Copied before the list changes, so the text stays valid even if term refers to a string
    // inside terms.
    const SearchTerm entry(term, termFlags);
    if (!terms.empty()) {
        const std::string& last = terms.back().term;
        const std::size_t common = std::min(last.size(), term.size());
        // Comparing only the shorter length finds a prefix either way: "ab" and "abc" match on two
        // characters. An empty text matches anything, so it also replaces the newest entry.
        if (last.compare(0, common, term, 0, common) == 0) {
            terms.back() = entry;
            return;
        }
    }
    const auto same = std::find_if(terms.begin(), terms.end(),
                                   [&](const SearchTerm& existing) { return existing.term == term; });
    if (same != terms.end()) {
        // The removed duplicate frees the place for the new entry, so no trimming is needed here.
        terms.erase(same);
    } else if (terms.size() >= kMaxTerms) {
        // Leaves 49 entries so that the append below makes 50; a list of 53 loses its first 4.
        terms.erase(terms.begin(), terms.begin() + static_cast<std::ptrdiff_t>(terms.size() - (kMaxTerms - 1)));
    }
    terms.push_back(entry);
}

void SearchHistoryData::readFromXML(const AdvXMLParser::Element& element)
{
    readXMLAttribute(flags, element, "flags");
    unsigned long typesValue = static_cast<unsigned long>(types);
    readXMLAttribute(typesValue, element, "types");
    types = static_cast<std::uint64_t>(typesValue);

    // A file may hold any number of terms; the box only ever shows the newest.
    std::vector<const AdvXMLParser::Element*> termElements;
    for (const AdvXMLParser::XMLNode* child : element.children) {
        if (child->isType(AdvXMLParser::ELEMENT_NODE) && child->getName() == "Term")
            termElements.push_back(static_cast<const AdvXMLParser::Element*>(child));
    }
    // With 53 elements the first 3 are skipped; the size test keeps the unsigned subtraction from
    // wrapping for shorter lists.
    const std::size_t skipped = termElements.size() > kMaxTerms ? termElements.size() - kMaxTerms : 0;
    terms.clear();
    for (std::size_t i = skipped; i < termElements.size(); ++i) {
        // Default construction instead of the two-argument constructor lets a stored match mode
        // survive; without stored flags the entry keeps 4, mode 0.
        SearchTerm entry;
        readXMLAttribute(entry.term, *termElements[i], "term");
        readXMLAttribute(entry.flags, *termElements[i], "flags");
        terms.push_back(entry);
    }
}

void SearchHistoryData::writeToXML(AdvXMLParser::Element& element) const
{
    element.getOrAddAttribute("flags")->setUInt(flags);
    // Written whole: the switches above bit 31 would not survive "%u".
    element.getOrAddAttribute("types")->setUInt64(static_cast<unsigned long long>(types));
    for (const SearchTerm& entry : terms) {
        AdvXMLParser::Element* termElement = element.addElement("Term");
        AdvXMLParser::setNodeText(termElement->getOrAddAttribute("term"), entry.term);
        termElement->getOrAddAttribute("flags")->setUInt(entry.flags);
    }
}

std::string SearchHistoryData::getRootElementName() const
{
    return "SearchTerms";
}
