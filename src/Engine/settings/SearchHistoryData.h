#pragma once
// The persisted memory of the marker search box: the last search terms, each
// with where it searched (marker texts, file names) and a match mode, and the
// marker-kind visibility switches of the marker menu, which marker lists use
// as their kind filter.
//
// One instance lives in the global options record and is saved with the
// user's settings as the element "SearchTerms". The search box adds terms
// through addTerm; the marker menu toggles the kind switches. Fields are
// public.
//
// Flag bits of a term and of the record: 1 search marker texts, 2 search file
// names; bits 2 and 3 hold the match mode (4 for mode 0, 8 for mode 1).
// Kind switches (types): 1 range markers (kind 0), 2 point markers (kind 5),
// 4 auto markers (kind 1); other kinds have no switch and are always shown.
//
// Reading empties the term list and takes the "Term" children in document
// order, keeping at most the newest kMaxTerms of them; the defaults are not
// put back (a missing "flags" or "types" keeps its value). Reading never
// throws on bad values. A plain value; GUI thread only.
#include "settings/LoadableFromXML.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class SearchHistoryData : public LoadableFromXML
{
public:
    static constexpr std::size_t kMaxTerms = 50;
    static constexpr std::uint32_t kSearchMarkerTexts = 1;
    static constexpr std::uint32_t kSearchFileNames = 2;
    static constexpr std::uint32_t kMatchModeMask = 4 | 8;
    static constexpr std::uint64_t kRangeMarkers = 1;
    static constexpr std::uint64_t kPointMarkers = 2;
    static constexpr std::uint64_t kAutoMarkers = 4;
    static constexpr std::uint64_t kAllKindSwitches = kRangeMarkers | kPointMarkers | kAutoMarkers;

    struct SearchTerm
    {
        SearchTerm() = default;
        // Stores the flags with the match mode set to mode 0 (bit 2).
        SearchTerm(const std::string& term, std::uint32_t flags);
        // Clears bits 2 and 3, then sets the bit of mode 0 or 1.
        void setMatchMode(int mode);

        std::string term;
        std::uint32_t flags = 4;
    };

    SearchHistoryData();
    ~SearchHistoryData() override;

    // Whether markers of the kind are shown: kinds 0, 1 and 5 by their
    // switch, every other kind always.
    bool isTypeEnabled(int kind) const;
    // The switch of the kind: 1, 4, 0, 0, 0, 2 for kinds 0 to 5; 0 otherwise.
    static std::uint64_t typeFlagOf(int kind);
    // Whether any of the three switches is set.
    bool hasAnyTypeEnabled() const;
    // Sets or clears the given bit(s) of types.
    void setTypeEnabled(std::uint64_t bit, bool on);
    // Clears the three switches when any is set, else sets all three; other
    // bits are kept.
    void toggleAllTypes();

    // The record's own match mode.
    void setMatchMode(int mode);
    // 8 for mode 1, 4 for mode 0, else 0.
    static std::uint32_t matchModeBits(int mode);
    // 0 for an empty text; else 3 when both scopes are set, 1 for marker
    // texts, else 2 (file names) or 0.
    static int searchScope(std::uint32_t flags, const std::string& text);

    // Adds a term as the newest entry. A term that extends or shortens the
    // newest one (one is a prefix of the other, as while the user types)
    // replaces it; a term already in the list moves to the end; otherwise
    // the oldest entries go so that at most kMaxTerms remain.
    void addTerm(const std::string& term, std::uint32_t flags);

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    // "SearchTerms".
    std::string getRootElementName() const override;

    std::vector<SearchTerm> terms; // oldest first
    std::string extraText;         // not stored
    std::uint32_t flags = 4;
    std::uint64_t types = 7;
};
