#pragma once
// A named point or range of frames of an open file: user markers, the auto
// marker of a recording take, the file's description marker and the thumb
// up/down markers.
//
// The colour word holds the colour and the kind. A non-negative word is
// kind << 24 | RGB with the colour as 0x00BBGGRR (red in the low byte); a
// point (start == end) always decodes as a point marker whatever the top
// byte says. The negative words -2 (description), -3 (thumb up, fixed
// colour 0x61AB83) and -4 (thumb down, 0x1818CC) are special; any other word
// with top byte 0xFF decodes as a description marker.
//
// The text may hold several lines separated by CR LF; its first part up to
// a TAB, LF or CR is the name, and an auto marker with a range takes the
// first run of digits of its name as its take number. Both are derived by
// setText only; later changes of the range or colour do not recompute them.
//
// The time ruler places and drags a marker through its TimeRulerMarker base
// (getRange/setRange; getPosition/setPosition are the same range). A
// copyable value type (registered for queued signals as "FileMarker" by
// registerMetaType), used by one thread at a time.
// Reading XML never fails: absent or empty attributes keep the constructed
// values, an over-long text is cut (maxTextBytes), numbers are read and
// written in the C form whatever the locale.
#include "audio/FileMarkerRecord.h"
#include "audio/FrameRange.h"
#include "audio/TimeRulerMarker.h"

#include <QColor>
#include <QMetaType>

#include <cstdint>
#include <string>

class QPainter;

namespace AdvXMLParser
{
class Element;
}

class FileMarker : public TimeRulerMarker
{
public:
    enum MarkerKind
    {
        RangeMarker = 0,
        AutoMarker = 1,
        DescriptionMarker = 2,
        ThumbUpMarker = 3,
        ThumbDownMarker = 4,
        PointMarker = 5
    };

    // Special colour words.
    static constexpr int32_t descriptionWord = -2;
    static constexpr int32_t thumbUpWord = -3;
    static constexpr int32_t thumbDownWord = -4;
    static constexpr int32_t thumbUpColor = 0x61AB83;
    static constexpr int32_t thumbDownColor = 0x1818CC;
    // The longest marker text taken from a file; longer texts are cut at a
    // character boundary.
    static constexpr std::size_t maxTextBytes = 1u << 20;

    struct DecodedColor
    {
        int kind = RangeMarker;
        int32_t rgb = 0;
    };

    FileMarker() = default;
    explicit FileMarker(const FrameRange& position);
    FileMarker(void* owner, int64_t id, const FrameRange& range, int32_t colorWord, bool selected = false);
    // Colour word -2 with an empty text gets the text "File Description".
    FileMarker(void* owner, int64_t id, const FrameRange& range, const std::string& text, int32_t colorWord,
               bool selected = false);
    // The colour word as setColorAndKind makes it.
    FileMarker(void* owner, int64_t id, const FrameRange& range, const std::string& text, int32_t color,
               int kind, bool selected);
    explicit FileMarker(const FileMarkerRecord& record);
    // Every field copied (derived texts too), then the owner replaced.
    FileMarker(const FileMarker& other, void* newOwner);

    static void registerMetaType();

    // As the time ruler sees the marker.
    FrameRange getPosition() const { return range; }
    void setPosition(const FrameRange& position) { range = position; }

    // TimeRulerMarker: the marker's range; with adjust a reversed range is
    // put in order. Answers the new start. A marker is drawn from the file's
    // marker list, so invalidate has nothing to do, and a marker does not zoom.
    int setRange(const FrameRange& newRange, bool adjust) override;
    void invalidate() override {}
    FrameRange getRange() const override { return range; }
    FrameRange getRequestedRange() const override { return range; }
    void zoomAround(int, int) override {}

    void setText(const std::string& newText);
    const std::string& getText() const { return text; }
    const std::string& getName() const { return name; }
    const std::string& getTakeNumber() const { return takeNumber; }

    bool isPoint() const { return range.start == range.end; }
    static DecodedColor decodeColor(int32_t word, bool isPoint);
    int kind() const { return decodeColor(colorWord, isPoint()).kind; }
    // Kind 2 stores -2; a non-negative colour is stored with the kind in the
    // top byte, a negative one (-2, -3, -4) as it is.
    void setColorAndKind(int32_t color, int kind);
    void setColorValue(int32_t word) { colorWord = word; }
    int32_t displayColor() const;
    bool isDefaultDescription() const;

    // Kinds 2, 3, 4 and any kind above 5 show an icon of the strip.
    bool hasKindIcon() const;
    // 0, 1, 2 for kinds 2, 3, 4; -1 otherwise.
    int kindIconIndex() const;

    // Same start, end and text, and the same decoded colour and kind.
    bool equals(const FileMarker& other) const;
    // Merges the other marker in: the union of the ranges, the texts joined
    // by CR LF (name and take number kept); a non-negative colour word
    // becomes a point or range marker.
    void absorb(const FileMarker& other);

    // The automatic colour of the n-th marker of a kind (golden-ratio hues).
    static int32_t autoColor(int n, int kind);
    static QColor autoQColor(int n, int kind);
    static int32_t shadeColor(int32_t rgb, bool highlighted, double lightFactor, double saturationFactor);
    static QColor shadeQColor(const QColor& color, bool highlighted, double lightFactor, double saturationFactor);
    // The symbol of a marker colour button (kinds 0, 1 and 5; nothing for
    // the others), top-left near (x, y) in unscaled pixels.
    static void drawMarkerIcon(int32_t rgb, int kind, bool highlighted, QPainter& painter, int x, int y);

    static QColor toQColor(int32_t rgb);
    static int32_t fromQColor(const QColor& color);

    // One "Marker" element: text content, "color", "compare" (only when
    // set), "start" and "end".
    void readFromXML(const AdvXMLParser::Element& element);
    void writeToXML(AdvXMLParser::Element& element) const;

    void* owner = nullptr; // not owned
    int64_t id = 0;
    FrameRange range;
    int32_t colorWord = 0;
    bool selected = false;
    bool compare = false;
    bool visible = true;

private:
    void applyDescriptionDefault();

    std::string text;
    std::string name;
    std::string takeNumber;
};

Q_DECLARE_METATYPE(FileMarker)
