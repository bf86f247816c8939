#pragma once
// The reference vowels of the vowel chart (element "IPAChart"): a set of
// vowels, each a phonetic symbol with its first and second formant
// frequency, with a description and a category for the set and the scheme
// flags readOnly and isDefault. The engine owns one for the whole run.
//
// XML: "description", "category", "readOnly", "isDefault" and one child per
// vowel ("Vowel" when written; any child name is read as a vowel) with "c"
// (the symbol, UTF-8), "f1" and "f2" (Hz). Reading replaces the whole set
// (at most kMaxVowels; further children are ignored), always assigns the
// two texts (in the user's language) and never fails: a missing symbol is
// empty and a missing frequency 0. A plain value; GUI thread only.
#include "settings/LoadableFromXML.h"

#include <QString>

#include <cstddef>
#include <string>
#include <vector>

class IPAChartData : public LoadableFromXML
{
public:
    static constexpr std::size_t kMaxVowels = 1024;

    struct Vowel
    {
        QString c;
        float f1 = 0.0f;
        float f2 = 0.0f;
    };

    IPAChartData();
    IPAChartData(const IPAChartData&) = default;
    IPAChartData& operator=(const IPAChartData&) = default;
    ~IPAChartData() override;

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;

    std::string description;
    std::string category;
    std::vector<Vowel> vowels;
    bool readOnly = false;
    bool isDefault = false;
};
