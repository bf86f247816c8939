#pragma once
// A vocal-range scheme: a named list of frequency ranges (singing voices,
// overtone regions, or periodic tones given by a period and an octave) with
// the display options of the vocal-range view.
//
// The schemes live in `ambitusSchemes` (AmbitusDataSchemaManager.h); the one
// in use is the global `currentAmbitusData`, constructed before main as the
// built-in scheme and assigned from the collection's current scheme after the
// settings are loaded and when the "Fundamental Ranges" page applies its
// edits. The vocal-range view draws its ranges; the slider lines ask it for
// the tone colour and the nearest range of a frequency.
//
// XML: the element "AmbitusData" with one child "Range" per range. Reading
// resets nothing first (absent attributes keep the values the scheme has)
// except the range list, which is replaced; it never fails: non-numeric text
// reads as 0, the colour mode and the display mode fall back to 0. A scheme
// read with display mode 1 or 2 is marked invisible: the collection keeps
// it, only the vocal-range view's list leaves it out. Built-in schemes are
// never saved (canSave).
//
// Colours are 0x00BBGGRR. A plain value; GUI thread only, no locks.
#include "settings/LoadableFromXML.h"

#include <QString>

#include <string>
#include <vector>

namespace Options
{

class AmbitusData : public LoadableFromXML
{
public:
    enum DisplayMode
    {
        InnerAndOuterEnd = 0,
        SingleFrequency = 1,
        PeriodPlusOctave = 2
    };

    class Range
    {
    public:
        enum ColorMode
        {
            RovareziColor = 0,
            VoiceColor = 1,
            CustomColor = 2,
            StartToEndColor = 3,
            Transparent = 4
        };

        // What a "Range" element is read into: no name, no colour, the
        // borders 0, 0.1, 0.9, 1.0.
        Range();
        // The name is kept untranslated as name and translatedName; colour
        // mode 2, endColor 0, center, lightFrequency, period and octave 0.
        Range(const std::string& name, int customColor, int track, double outerStart, double innerStart,
              double innerEnd, double outerEnd);

        // Mode 2: customColor; mode 0: the colour table's "Range Rovarezi";
        // every other mode: its "Range Voice".
        int getColor() const;
        // The borders around center: the outer ones at -/+ cents, the inner
        // ones on center.
        void setRadiusCents(double cents);
        // center from period and octave (2^octave / period; 0 for a period
        // of 0 or less), lightFrequency, the tone colour and the borders.
        void updateFromPeriod(double centRadius);

        void readFromXML(const AdvXMLParser::Element& element);
        void writeToXML(AdvXMLParser::Element& element) const;

        std::string name;
        std::string translatedName;
        QString displayName;
        double outerStart = 0.0;
        double innerStart = 0.1;
        double innerEnd = 0.9;
        double outerEnd = 1.0;
        int color = CustomColor;
        int customColor = 0;
        int endColor = 0;
        double center = 0.0;
        double lightFrequency = 0.0;
        double period = 0.0;
        int octave = 0;
        int track = -1;
    };

    AmbitusData();
    ~AmbitusData() override;

    // The built-in scheme: flags, display options and the five standard
    // ranges; rangeBorder, category and description are kept.
    void setDefaults();
    void addRange(const Range& range);
    // Replaces the list by the children of that name, in document order.
    void readRanges(const AdvXMLParser::Element& element, const char* childName = "Range");
    // Recomputes what the display mode derives (borders, centres, colours,
    // the order of periodic ranges); with copyDisplayNames each range's
    // translatedName becomes its name.
    void updateRanges(bool copyDisplayNames);
    // Translates every range name again in the current interface language.
    void retranslate();
    // The string table's user-content translation (the text itself when no
    // table exists).
    static std::string translateText(const std::string& text);

    // The tone colour of the frequency (answered and stored in colour). In
    // display modes 1 and 2 also the nearest range within centRadius cents
    // (rangeIndex, -1 when none or when labels do not show it) and the cent
    // offset to its center; mode 0 leaves rangeIndex and cents alone.
    int getColorForFrequency(float frequency, int& rangeIndex, float& cents, int& colour) const;

    // The category the scheme lists show: the stored one, or the translation
    // of "uncategorized".
    std::string getCategory() const;

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    bool canSave() const override;
    std::string getRootElementName() const override;

    std::vector<Range> ranges;
    std::string category;
    std::string description;
    int rangeBorder = 3;
    bool readOnly = true;
    bool isDefault = true;
    bool isVisible = true;
    bool displayVoiceRanges = true;
    bool displayNoteLines = true;
    bool showCentDistOnLabels = true;
    bool repeatAllOctaves = false;
    int displayMode = InnerAndOuterEnd;
    double centRadius = 20.0;
    int numTracks = -1;

private:
    void updateDerivedValues();
};

} // namespace Options

// The scheme in use; the built-in scheme until the settings are loaded.
extern Options::AmbitusData currentAmbitusData;
