#pragma once
// One named colour map: control points along 0..1 (XML "Slider") with an
// interpolation mode, or the sinebow hue generator; a gamma; and the linked
// interface colours that override entries of the live colour table while
// the map is current.
//
// Owners: the colour-map collection (colorMapSchemes), the options record
// (the spectrogram's current map, built with the built-in map), the editor's
// private copy and renderers' temporary copies. A map is rendered into a
// ColorLookupTable by fillColorLookupTable; the editor widget draws the
// points and calls the editing operations below.
//
// The points live in a std::list so that a pointer to one (the selection)
// stays valid while others are added or removed. Segments are scratch data
// rebuilt by every rendering; colorAt and findOrInsertSlider use the
// segments of the last rendering.
//
// XML (element "ColorGradient" in the collection): attributes "readOnly",
// "isDefault", "interpolateColors" (0 nearest, 1 linear, 2 cosine), "gamma"
// (only when not 1), and with the generator "useGenerator", "generator",
// "offset", "range"; children "Sliders" (one "Slider" with "pos" and
// "color", a decimal 0x00BBGGRR, per point) and "LinkedColors". Reading
// never fails: bad values fall back, positions are clamped into 0..1, at
// most maxSliders points are kept, and points at 0 and 1 are always there
// afterwards.
//
// GUI thread only; point ids come from one unsynchronised counter.
#include "settings/ColorTable.h"
#include "settings/LoadableFromXML.h"

#include <list>
#include <string>
#include <vector>

class ColorLookupTable;

class ColorGradientModel : public LoadableFromXML
{
public:
    // A file may hold no more points than this; further ones are ignored.
    static constexpr int maxSliders = 4096;

    enum Interpolation
    {
        Nearest = 0,
        Linear = 1,
        Cosine = 2
    };

    struct Slider
    {
        Slider(double pos, int color);

        int id;     // process-wide running number, from 1; not stored
        double pos; // 0..1
        int color;  // 0x00BBGGRR; a top byte is ignored
        // The editor's handle, filled when it draws; hit testing only.
        int handleLeft = 0;
        int handleTop = 0;
        int handleRight = 0;
        int handleBottom = 0;
        int handleCenter = 0; // along the map's axis (y in the editor)
    };

    struct Segment
    {
        double x0;
        double inverseWidth; // 1 / (x1 - x0); 0 for a segment of no width
        double x1;
        int red0, redDelta, red1;
        int green0, greenDelta, green1;
        int blue0, blueDelta, blue1;
    };

    // The defaults with no points; with builtIn, the built-in map.
    explicit ColorGradientModel(bool builtIn = false);
    ColorGradientModel(const ColorGradientModel& other);
    // Copies everything but the editing state (selection, borrowed colour).
    ColorGradientModel& operator=(const ColorGradientModel& other);
    ~ColorGradientModel() override;

    // Replaces the model by the built-in map (black, blue, green, yellow,
    // orange, red; read-only and built in). Leaves currentFileVersion alone.
    void loadBuiltInGradient();
    // What the scheme collection calls to make its default-named map: the
    // built-in map.
    void setDefaults() { loadBuiltInGradient(); }

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    bool canSave() const override { return !isDefault; }
    std::string getRootElementName() const override { return "ColorGradient"; }

    // The colour at a position, from the current segments; 0 outside them.
    int colorAt(double pos) const;

    // Renders the map into the table: background is the window background
    // (0x00BBGGRR, top byte ignored); the lowest alphaFraction of the entries
    // get an alpha ramp from 0 (0.42 for the spectrogram, 0 elsewhere).
    void fillColorLookupTable(ColorLookupTable& table, int background, float alphaFraction);

    void sortSliders();
    // Modes 0..2; anything else is ignored.
    void setInterpolation(int mode);
    // No points, no segments, no selection, linear.
    void clearSliders();
    // count points sampled evenly from a rendered table (the editor passes
    // 16 when it switches the generator off).
    void convertToSliders(const ColorLookupTable& table, int count);

    // Editing (positions in 0..1; an end point sits at exactly 0 or 1).
    Slider* findSlider(int x, int y);
    Slider* findOrInsertSlider(int x, int y, double pos);
    void beginSliderDrag();
    void moveSelectedSlider(double pos);
    void deleteSelectedSlider();
    void spaceEvenly();
    void reverseColors();
    Slider* getSelectedSlider() const { return selectedSlider; }
    // The slider must be one of this model's points, or null.
    void setSelectedSlider(Slider* slider) { selectedSlider = slider; }

    const std::list<Slider>& getSliders() const { return sliders; }
    std::list<Slider>& getSliders() { return sliders; }
    const std::vector<Segment>& getSegments() const { return segments; }
    // Appends a point with a fresh id (no sorting).
    Slider& addSlider(double pos, int color);

    bool readOnly = false;
    bool isDefault = false;
    int interpolateColors = Linear;
    ColorTable::ColorTableInstance linkedColors;
    bool useGenerator = false;
    int generator = 0; // 0: sinebow
    double gamma = 1.0;
    double offset = 0.92; // hue start of the generator
    double range = 1.0;   // hue span of the generator

private:
    void clearEditingState();
    void rebuildSegments();
    void renderGradient(ColorLookupTable& table, int background) const;
    void renderGenerator(ColorLookupTable& table, int background) const;
    static bool isEndPoint(const Slider& slider) { return slider.pos == 0.0 || slider.pos == 1.0; }

    std::list<Slider> sliders;
    std::vector<Segment> segments;
    Slider* selectedSlider = nullptr;
    bool endColorBorrowed = false;
    int borrowedEndColor = 0;
};
