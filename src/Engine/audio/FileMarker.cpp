/*
 * Holds the behaviour of a marker: its packed colour word, the texts derived from its description,
 * its drawing colours and its XML form. Most questions about the kind go through decodeColor,
 * which looks at the word and at whether the range is a point, so moving an end can change the
 * kind. setText derives the name and take number from the same state, so word and range have to be
 * in place before it runs; the constructors and readFromXML keep that order. Colour helpers
 * convert between the stored integers and Qt colours, and writeToXML produces what readFromXML
 * takes back.
 */
#include "audio/FileMarker.h"

#include "display/CDPI.h"
#include "foundation/StringTable.h"
#include "settings/StringTableQt.h"
#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace
{

constexpr int descriptionTextId = 35;

std::string descriptionText()
{
    std::string text;
    if (StringTable* table = StringTable::getInstance())
        table->getStdString(static_cast<StringTable::StringID>(descriptionTextId), text);
    // Covers both a missing string table and an empty entry, so a description never ends up
    // without a text.
    if (text.empty())
        text = "File Description";
    return text;
}

int topByte(int32_t word)
{
    // The unsigned cast makes the shift fill with zeros. The word -2 is 0xFFFFFFFE and gives 0xFF.
    return static_cast<int>((static_cast<uint32_t>(word) >> 24) & 0xFF);
}

// Cuts at a character boundary so that a cut text stays valid UTF-8.
void limitText(std::string& text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return;
    std::size_t cut = maxBytes;
    // UTF-8 continuation bytes have the form 10xxxxxx; stepping back over them finds the start of
    // the character that does not fit. "aé" is 61 C3 A9: with a limit of 2 the cut moves from A9
    // to C3, leaving "a".
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    text.resize(cut);
}

} // namespace

FileMarker::FileMarker(const FrameRange& position) : range(position)
{
}

FileMarker::FileMarker(void* owner_, int64_t id_, const FrameRange& range_, int32_t colorWord_, bool selected_)
    : owner(owner_), id(id_), range(range_), colorWord(colorWord_), selected(selected_)
{
}

FileMarker::FileMarker(void* owner_, int64_t id_, const FrameRange& range_, const std::string& text_,
                       int32_t colorWord_, bool selected_)
    : owner(owner_), id(id_), range(range_), colorWord(colorWord_), selected(selected_)
{
    text = text_;
    // The default has to be filled in before setText, which derives the name from the final text.
    applyDescriptionDefault();
    setText(text);
}

FileMarker::FileMarker(void* owner_, int64_t id_, const FrameRange& range_, const std::string& text_,
                       int32_t color, int kind_, bool selected_)
    : owner(owner_), id(id_), range(range_), selected(selected_)
{
    // Comes first because both the default text and the take number depend on the colour word.
    setColorAndKind(color, kind_);
    text = text_;
    applyDescriptionDefault();
    setText(text);
}

FileMarker::FileMarker(const FileMarkerRecord& record)
    : owner(record.owner), id(record.id), range(record.range), colorWord(record.colorWord),
      selected(record.selected), compare(record.compare)
{
    // No default is filled in here: an empty description text from a record stays empty, and
    // isDefaultDescription still accepts it.
    setText(record.text);
}

FileMarker::FileMarker(const FileMarker& other, void* newOwner) : FileMarker(other)
{
    owner = newOwner;
}

int FileMarker::setRange(const FrameRange& newRange, bool adjust)
{
    range = newRange;
    if (adjust)
        range.normalize();
    return range.start;
}

void FileMarker::registerMetaType()
{
    qRegisterMetaType<FileMarker>("FileMarker");
}

void FileMarker::applyDescriptionDefault()
{
    if (colorWord == descriptionWord && text.empty())
        text = descriptionText();
}

void FileMarker::setText(const std::string& newText)
{
    text = newText;
    const std::size_t end = text.find_first_of("\t\n\r");
    name = end == std::string::npos ? text : text.substr(0, end);
    takeNumber.clear();
    // Only an auto marker that spans a range has a take number. The sign is tested first, since
    // negative words are special values and hold no kind.
    if (colorWord < 0 || topByte(colorWord) != AutoMarker || isPoint() || name.empty())
        return;
    const std::size_t first = name.find_first_of("0123456789");
    if (first == std::string::npos)
        return;
    std::size_t last = first;
    while (last < name.size() && name[last] >= '0' && name[last] <= '9')
        ++last;
    // Only the first run of digits counts: "Take 12 (3)" gives "12". It stays text, so leading
    // zeros survive.
    takeNumber = name.substr(first, last - first);
}

FileMarker::DecodedColor FileMarker::decodeColor(int32_t word, bool point)
{
    DecodedColor decoded;
    decoded.rgb = word & 0xFFFFFF;
    // The thumb words also have top byte 0xFF, so they must be tested before the description case.
    // The point case comes later still, which lets a special word keep its kind on a point.
    // 0x0161AB83 decodes as kind 1 on a range and as kind 5 on a point.
    if (word == thumbUpWord) {
        decoded.kind = ThumbUpMarker;
        decoded.rgb = thumbUpColor;
    } else if (word == thumbDownWord) {
        decoded.kind = ThumbDownMarker;
        decoded.rgb = thumbDownColor;
    } else if (topByte(word) == 0xFF) {
        decoded.kind = DescriptionMarker;
    } else if (point) {
        decoded.kind = PointMarker;
    } else {
        decoded.kind = topByte(word);
    }
    return decoded;
}

void FileMarker::setColorAndKind(int32_t color, int kind_)
{
    if (kind_ == DescriptionMarker)
        colorWord = descriptionWord;
    else if (color >= 0)
        colorWord = static_cast<int32_t>((static_cast<uint32_t>(kind_ & 0xFF) << 24) |
                                         (static_cast<uint32_t>(color) & 0xFFFFFFu));
    else
        colorWord = color;
}

int32_t FileMarker::displayColor() const
{
    if (colorWord == thumbDownWord)
        return thumbDownColor;
    if (colorWord == thumbUpWord)
        return thumbUpColor;
    return colorWord & 0xFFFFFF;
}

bool FileMarker::isDefaultDescription() const
{
    if (colorWord != descriptionWord)
        return false;
    // Compared with the text of the current language, so a description stored in another one
    // counts as default only after readFromXML has replaced it.
    return text.empty() || text == descriptionText();
}

bool FileMarker::hasKindIcon() const
{
    const int k = kind();
    return k == DescriptionMarker || k == ThumbUpMarker || k == ThumbDownMarker || k > PointMarker;
}

int FileMarker::kindIconIndex() const
{
    const int k = kind();
    if (k == DescriptionMarker || k == ThumbUpMarker || k == ThumbDownMarker)
        return k - DescriptionMarker;
    // Also the answer for kinds above 5, where hasKindIcon is true, so a caller must be ready for
    // -1.
    return -1;
}

bool FileMarker::equals(const FileMarker& other) const
{
    if (range.start != other.range.start || range.end != other.range.end || text != other.text)
        return false;
    // Decoded values are compared, not raw words: on a point the top byte does not matter, so
    // 0x000000FF and 0x050000FF are equal. Owner, id, selection and the compare flag play no part.
    const DecodedColor mine = decodeColor(colorWord, isPoint());
    const DecodedColor theirs = decodeColor(other.colorWord, other.isPoint());
    return mine.kind == theirs.kind && mine.rgb == theirs.rgb;
}

void FileMarker::absorb(const FileMarker& other)
{
    range.start = std::min(range.start, other.range.start);
    range.end = std::max(range.end, other.range.end);
    text += "\r\n";
    text += other.text;
    // isPoint is asked after the ranges were merged: points at 100 and 200 become the range 100 to
    // 200 and get the range kind. Negative words keep their special meaning.
    if (colorWord >= 0)
        colorWord = static_cast<int32_t>((static_cast<uint32_t>(isPoint() ? PointMarker : RangeMarker) << 24) |
                                         (static_cast<uint32_t>(colorWord) & 0xFFFFFFu));
}

QColor FileMarker::toQColor(int32_t rgb)
{
    // Red sits in the low byte, so 0x0000FF is pure red; this is the reverse of Qt's own QRgb
    // order.
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

int32_t FileMarker::fromQColor(const QColor& color)
{
    return static_cast<int32_t>(static_cast<uint32_t>(color.red()) | (static_cast<uint32_t>(color.green()) << 8) |
                                (static_cast<uint32_t>(color.blue()) << 16));
}

QColor FileMarker::autoQColor(int n, int kind_)
{
    const double step = static_cast<double>(n) * 0.618033988749895;
    // Only the fraction is kept, so successive numbers land far apart on the colour wheel: 1, 2
    // and 3 give about 0.618, 0.236 and 0.854.
    const double hue = step - std::floor(step);
    double saturation = 0.5;
    double lightness = 0.6;
    if (kind_ == AutoMarker) {
        saturation = 0.25;
        lightness = 0.5;
    } else if (kind_ == PointMarker) {
        saturation = 0.5;
        lightness = 0.85;
    }
    return QColor::fromHslF(hue, saturation, lightness, 1.0).toRgb();
}

int32_t FileMarker::autoColor(int n, int kind_)
{
    return fromQColor(autoQColor(n, kind_));
}

QColor FileMarker::shadeQColor(const QColor& color, bool highlighted, double lightFactor, double saturationFactor)
{
    qreal hue = 0;
    qreal saturation = 0;
    qreal lightness = 0;
    qreal alpha = 1;
    color.toHsl().getHslF(&hue, &saturation, &lightness, &alpha);
    if (highlighted) {
        // Both factors apply only when highlighted. Lightness 0.6 with factor 2.5 would be 1.5 and
        // is capped at 0.98, just short of white; unhighlighted it becomes 0.48.
        lightness = std::min(lightness * lightFactor, 0.98);
        if (saturationFactor != 1.0)
            saturation = std::min(saturation * saturationFactor, 1.0);
    } else {
        lightness *= 0.8;
    }
    // An achromatic colour reports hue -1, which fromHslF does not take.
    return QColor::fromHslF(hue < 0 ? 0 : hue, saturation, lightness, 1.0).toRgb();
}

int32_t FileMarker::shadeColor(int32_t rgb, bool highlighted, double lightFactor, double saturationFactor)
{
    return fromQColor(shadeQColor(toQColor(rgb), highlighted, lightFactor, saturationFactor));
}

void FileMarker::drawMarkerIcon(int32_t rgb, int kind_, bool highlighted, QPainter& painter, int x, int y)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(shadeQColor(toQColor(rgb), highlighted, 2.5, 1.0));
    pen.setWidthF(highlighted ? 1.5 : 1.0);
    painter.setPen(pen);
    painter.setBrush(QBrush(toQColor(rgb), Qt::SolidPattern));
    const CDPI& dpi = CDPI::getInstance();
    const double sx = dpi.getFactorX();
    const double sy = dpi.getFactorY();
    painter.scale(sx, sy);
    // Divided by the factor because the painter is already scaled: the position stays in plain
    // pixels while the shape grows. With factor 2 and x = 10, 5.29 is passed and lands at 10.57.
    const double left = (x + 0.5 + 0.07179677) / sx;
    const double top = (y + 0.5 - 2) / sy;
    switch (kind_) {
    case RangeMarker:
        painter.drawRect(QRectF(left, top + 6, 14, 8));
        break;
    case AutoMarker:
        // The offset centres the circle of 12 on the same axis as the triangle's tip, at 6.928
        // from the left.
        painter.drawEllipse(QRectF(left + 0.92820323, top + 4, 12, 12));
        break;
    case PointMarker: {
        const QPointF corners[3] = {QPointF(left, top + 4), QPointF(left + 13.85640646, top + 4),
                                    QPointF(left + 6.92820323, top + 16)};
        painter.drawPolygon(corners, 3);
        break;
    }
    default:
        break;
    }
    painter.restore();
}

void FileMarker::readFromXML(const AdvXMLParser::Element& element)
{
    selected = false;
    id = 0;
    owner = nullptr;
    // Colour word and range are read before the text, since setText at the end needs them for the
    // take number.
    readXMLAttribute(colorWord, element, "color");
    readXMLAttribute(compare, element, "compare");
    readXMLAttribute(range.start, element, "start");
    readXMLAttribute(range.end, element, "end");
    std::string content = element.getText();
    limitText(content, maxTextBytes);
    // The default description was stored in the language of its save: read
    // under another language it is the default there too, not a text the
    // user wrote (which the save questions count as a marker).
    if (colorWord == descriptionWord && StringTableQt::isTranslationInAnyCatalogue("File Description", content))
        content = descriptionText();
    setText(content);
}

void FileMarker::writeToXML(AdvXMLParser::Element& element) const
{
    // A CR is written as a character reference: a reader folds a raw CR LF
    // into LF, and the CR LF line breaks of the text must come back as they
    // were.
    element.removeAllChildren();
    std::size_t from = 0;
    // The bound includes the size so that a text ending in CR gets one last pass, which finds
    // nothing and leaves. "a", CR, LF, "b" becomes the text "a", a reference to 13, and a text of
    // LF and "b".
    while (from <= text.size()) {
        const std::size_t cr = text.find('\r', from);
        const std::size_t stop = cr == std::string::npos ? text.size() : cr;
        if (stop > from) {
            auto* part = new AdvXMLParser::Text(&element, text.substr(from, stop - from));
            // The element takes over the node only when the append succeeds; otherwise it has to
            // be deleted here.
            if (!element.appendChild(part))
                delete part;
        }
        if (cr == std::string::npos)
            break;
        auto* reference = new AdvXMLParser::CharRef(&element, 13);
        if (!element.appendChild(reference))
            delete reference;
        from = cr + 1;
    }
    element.getOrAddAttribute("color")->setInt(colorWord);
    // Left out when false, which is also what a newly constructed marker holds when the attribute
    // is absent.
    if (compare)
        element.getOrAddAttribute("compare")->setBool(true);
    range.writeXML(element);
}
