#pragma once
// The table of the 106 customisable interface colours and line widths, and
// the two process-wide tables the views take their colours from.
//
// ColorTable::ColorTableInstance is one table. Three kinds exist: the colour
// part of each font-and-colour scheme; the sparse linked-colours table of a
// colour map, in which an entry holding notSet is left alone when the map's
// colours are laid over the interface; and the two process-wide tables,
// ColorTable::defaults (the colours new tables start from) and
// ColorTable::instance (the live colours of every view).
//
// Colours are ints 0x00BBGGRR (red in the low byte). Colours read from a
// file carry 0xFF in the top byte, factory colours 0; whoever takes a colour
// apart ignores the top byte. A truth-value entry keeps its value in the low
// byte. In XML each entry that is set and not a group heading is one child
// "Color" with "name", "value" (six hex digits, red first: pure red is
// "FF0000") and, for entries with a line width, "width".
//
// The index order is the interface: views look entries up by the Entry
// constants' numbers (0..105). Lookups do not check the index.
//
// GUI thread only; no locking. The process-wide tables are created on first
// use (thread-safe static initialisation) and destroyed at exit; the defaults
// change only when a standard font-and-colour scheme is read, the live table
// only through applyLinkedColors. Reading never fails: unknown names,
// elements without "name" or "value" and unparsable hex digits are skipped
// or read as 0.
#include "settings/LoadableFromXML.h"

#include <QColor>

#include <string>

class ColorTable
{
public:
    static constexpr int entryCount = 106;
    // The value of an entry of a linked-colours table that is not set.
    static constexpr int notSet = 0x1000000;

    // Bits of ColorTableInstance::flags.
    enum EntryFlag
    {
        GroupHeading = 1, // no colour of its own; never written
        HasLineWidth = 2,
        TruthValue = 4 // shown as a check box; the low byte holds the value
    };

    // Every entry's index, named after the entry (blanks dropped).
    enum Entry
    {
        General = 0,
        Selected = 1,
        Playing = 2,
        PlaybackPositionLine = 3,
        TimeCursorLine = 4,
        SelectionLine = 5,
        AnalyzerView = 6,
        Background = 7,
        EmptyBackground = 8,
        SelectedBackground = 9,
        SpectrumLine = 10,
        SpectrumFill = 11,
        UnfilteredSpectrumLine = 12,
        AverageSpectrumLine = 13,
        PitchLine = 14,
        PitchText = 15,
        TemperedLine = 16,
        IntensityLine = 17,
        MeanPitchLine = 18,
        WaveformDisplay = 19,
        OszillogramLine = 20,
        TimeRulerMinMax = 21,
        TimeRulerRMS = 22,
        WaveViewMinMax = 23,
        WaveViewRMS = 24,
        TimeRulerBackground = 25,
        WaveformBackground = 26,
        StaffView = 27,
        RangeRovarezi = 28,
        RangeVoice = 29,
        StaffViewBackground = 30,
        StaffViewFont = 31,
        StaffViewFont2 = 32,
        RovareziSliders = 33,
        LabelBackground = 34,
        FundamentalLabelBackground = 35,
        LabelText = 36,
        NormalLine = 37,
        OctaveLine = 38,
        MatchingLine = 39,
        SizerHandleFill = 40,
        ActiveHandleFill = 41,
        SizerHandleFrame = 42,
        NoteBoundary = 43,
        HighlightedNoteBoundary = 44,
        RulersAndFilters = 45,
        RulerLine = 46,
        FrequencyFilter = 47,
        DisabledFrequencyFilter = 48,
        FileMarkers = 49,
        FileMarkerText = 50,
        AutomaticMarkerColors = 51,
        AutoMarker = 52,
        AutoMarkerEdgeLine = 53,
        PointMarker = 54,
        PointMarkerEdgeLine = 55,
        RangeMarker = 56,
        RangeMarkerEdgeLine = 57,
        SelectedMarkerEdgeLine = 58,
        MarkerView = 59,
        MarkerViewBackground = 60,
        MarkerViewText = 61,
        MarkerViewGroupText = 62,
        ScaleViews = 63,
        ScaleBackground = 64,
        SelectedScaleBackground = 65,
        ScaleFont = 66,
        ScaleTicks = 67,
        ScaleCenterLine = 68,
        TimeRangeSlider = 69,
        WindowDivider = 70,
        VowelChart = 71,
        VowelChartBackground = 72,
        VowelChartInvalidBackground = 73,
        CursorLine = 74,
        BackgroundLine = 75,
        AuxiliaryWindows = 76,
        AuxBackground = 77,
        AuxRowBackground = 78,
        AuxFont = 79,
        Piano = 80,
        WhiteKeys = 81,
        BlackKeys = 82,
        KeyText = 83,
        Vibrato = 84,
        VibratoRateLine = 85,
        VibratoExtentLine = 86,
        ShorttermAudioEGG = 87,
        ShortTermAudioEGGBackground = 88,
        EGGandAudioLine = 89,
        DerivativeLine = 90,
        DEGGMinimumLine = 91,
        DEGGMaximumLine = 92,
        MeasurementLine = 93,
        CriterionLevelLine = 94,
        EGGHistory = 95,
        EGGHistoryBackground = 96,
        CQHistoryLine = 97,
        DEGGMinimumHistoryLine = 98,
        DEGGMaximumHistoryLine = 99,
        ImageExport = 100,
        ExportAreaFrameLine = 101,
        WindowCornerBackground = 102,
        Toolbar = 103,
        NoteComboLow = 104,
        NoteComboHigh = 105
    };

    class ColorTableInstance : public LoadableFromXML
    {
    public:
        // All colours 0, flags and name ids from the entry table, widths 1.0,
        // then setDefaults(fromDefaults). Schemes use (false, true), the
        // linked colours of a colour map (true, true).
        ColorTableInstance(bool linkedTable, bool fromDefaults);
        ~ColorTableInstance() override;
        ColorTableInstance(const ColorTableInstance&) = default;
        ColorTableInstance& operator=(const ColorTableInstance&) = default;

        // A linked-colours table: every colour becomes notSet. Otherwise the
        // factory colours and widths, then, with fromDefaults, the whole
        // block of ColorTable::defaults.
        void setDefaults(bool fromDefaults);
        // Copies colours, name ids, flags, widths and isLinkedTable.
        void copyBlockFrom(const ColorTableInstance& other);

        void setColor(unsigned int index, int color) { colors[index] = color; }
        void setLineWidth(unsigned int index, float width) { lineWidths[index] = width; }

        // Starts from setDefaults(true), then reads every child "Color" of a
        // known name. A "PitchLine" width read from a file of version 5 or
        // older becomes 3.0.
        void readFromXML(const AdvXMLParser::Element& element) override;
        // One child "Color" per entry that is set and not a group heading.
        void writeToXML(AdvXMLParser::Element& element) const override;
        std::string getRootElementName() const override;

        int colors[entryCount];
        int nameIds[entryCount];
        int flags[entryCount];
        float lineWidths[entryCount];
        bool isLinkedTable = false;
    };

    // The entry's name as stored in files ("Background"), and the index of a
    // name (exact, case-sensitive), -1 when there is none.
    static const char* getEntryName(unsigned int index);
    static int findEntry(const std::string& name);
    // The factory colour (0x00BBGGRR, 0 for groups), flags and width.
    static int getFactoryColor(unsigned int index);
    static int getFactoryFlags(unsigned int index);
    static float getFactoryLineWidth(unsigned int index);

    // Six hex digits, red first, of the low three bytes of a colour.
    static std::string colorToHex(int color);
    // Parses up to three two-digit hex groups, red first, as sscanf("%02X")
    // would; groups that do not parse are 0. Answers 0x00BBGGRR.
    static int hexToColor(const std::string& text);

    static ColorTableInstance& defaults();
    static ColorTableInstance& instance();

    // Lookups on the live table.
    static int getColor(unsigned int index) { return instance().colors[index]; }
    static QColor getQColor(unsigned int index);
    static int getNameId(unsigned int index) { return instance().nameIds[index]; }
    static bool isGroup(unsigned int index) { return (instance().flags[index] & GroupHeading) != 0; }
    static bool hasLineWidth(unsigned int index) { return (instance().flags[index] & HasLineWidth) != 0; }
    static bool getBool(unsigned int index) { return (instance().colors[index] & 0xFF) != 0; }
    static float getLineWidth(unsigned int index) { return instance().lineWidths[index]; }
    // The width scaled to the screen's horizontal resolution (CDPI), rounded.
    static int getLineWidthPixels(unsigned int index);

    // The live table becomes the base table's block with every colour that
    // the linked table sets laid over it.
    static void applyLinkedColors(const ColorTableInstance& base, const ColorTableInstance& linked);
};
