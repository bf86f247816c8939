#pragma once
// The ten named interface fonts (slider labels, scales, piano, staff view,
// markers, pitch display, vowel chart, harmonic vowels, analysis view, EGG
// display) and the live font table the views take them from.
//
// Sizes are in this system's unit, 4/3 of a point size written on other
// platforms. In XML ("Fonts" inside a font-and-colour scheme) each entry is
// one child "Font" with "name", "face", "size", "bold" and "os" = "osx"; a
// "Font" without that marker came from another platform and its size is
// converted on reading. The marker is kept for the files' sake only.
//
// The faces named by the factory settings ("AccidentSansSerif3", "Arial",
// "Verdana", "Doulos SIL", "Tahoma") need not be installed: a QFont keeps the
// family name it was given and the platform's font matching (fontconfig on
// Linux) draws with a substitute of the same style (sans serif, or serif for
// "Doulos SIL"). Nothing here fails when a face is missing.
//
// GUI thread only; the QFont operations need a QGuiApplication (height and
// applyFittingHeight answer estimates without one). FontTable::instance is
// created on first use and destroyed at exit. Reading never fails: unknown
// names, missing and empty attributes are skipped; a size that is not a
// number above 0 is ignored and sizes are clamped to maxFontSize.
#include "settings/LoadableFromXML.h"

#include <QFont>

#include <string>

class FontTable
{
public:
    static constexpr int entryCount = 10;
    // Other platforms' point sizes to this system's unit, and back.
    static constexpr double pointsToPixels = 4.0 / 3.0;
    static constexpr double pixelsToPoints = 0.75;
    // Largest size kept from a file or a QFont.
    static constexpr double maxFontSize = 1000.0;

    enum Entry
    {
        SliderLabel = 0,
        Scales = 1,
        Piano = 2,
        StaffView = 3,
        Markers = 4,
        PitchDisplay = 5,
        VowelChart = 6,
        HarmonicVowels = 7,
        AnalysisView = 8,
        EGGDisplay = 9
    };

    struct Font
    {
        Font() = default;
        // pointSize as other platforms give it; size becomes pointSize * 4/3.
        Font(const std::string& face, bool bold, double pointSize);

        // Resets the QFont, then family face, point size size * scale,
        // weight 75 when bold, else 50.
        void applyTo(QFont& font, double scale) const;
        QFont toQFont() const;
        // The line height in pixels of toQFont().
        int height() const;
        // Resets the QFont to family face and point size h, then lowers the
        // size by whole points while the line is taller than h pixels (never
        // below 1 point, never below h when h < 2). Size and bold are unused.
        void applyFittingHeight(QFont& font, double h) const;
        // Family, real point size (kept when the QFont has none), bold for a
        // weight above 57.
        void setFromQFont(const QFont& font);

        std::string face; // UTF-8
        double size = 0.0;
        bool bold = false;
    };

    class FontTableInstance : public LoadableFromXML
    {
    public:
        FontTableInstance();
        ~FontTableInstance() override;
        FontTableInstance(const FontTableInstance&) = default;
        FontTableInstance& operator=(const FontTableInstance&) = default;

        // The factory face, size and bold of all entries.
        void setDefaults();
        void setFontFromQFont(unsigned int index, const QFont& font);

        // Starts from the factory fonts, then reads every "Font" child of a
        // known name.
        void readFromXML(const AdvXMLParser::Element& element) override;
        void writeToXML(AdvXMLParser::Element& element) const override;
        std::string getRootElementName() const override;

        Font fonts[entryCount];
        int nameIds[entryCount];
    };

    // The entry's name as stored in files ("Vowel Chart"); the index of a
    // name (exact), -1 when there is none.
    static const char* getEntryName(unsigned int index);
    static int findEntry(const std::string& name);
    // The factory entry.
    static Font getFactoryFont(unsigned int index);

    // The style a substitute for the face should have.
    static QFont::StyleHint styleHintFor(const std::string& face);

    static FontTableInstance& instance();
    // Lookups on the live table; the index is not checked.
    static Font& getFont(unsigned int index) { return instance().fonts[index]; }
    static int getNameId(unsigned int index) { return instance().nameIds[index]; }
};
