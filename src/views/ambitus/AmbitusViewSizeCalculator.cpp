#include "ambitus/AmbitusViewSizeCalculator.h"

#include "analysis/FrequencyConverter.h"
#include "analysis/LinLogConverter.h"
#include "settings/WindowLayout.h"
#include "widgets/MusicFont.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
constexpr int semitoneE4 = 52;
constexpr int semitoneG4 = 55;

// A white key is four grid steps wide; its centre lies two steps in.
int keyCentreGrid(int semitone)
{
    return frequencyConverter().getSemitoneGrid()[std::size_t(semitone)] + 2;
}

int scaled(int raw, double scale)
{
    return int(std::lrint(raw * scale + 1e-11));
}
} // namespace

AmbitusViewSizeCalculator::AmbitusViewSizeCalculator(LinLogConverter* frequencyAxis,
                                                     const Options::WindowLayout* layout)
    : frequencyAxis(frequencyAxis), layout(layout)
{
}

AmbitusViewSizeCalculator::~AmbitusViewSizeCalculator() = default;

const Options::WindowLayout& AmbitusViewSizeCalculator::layoutOptions() const
{
    static const Options::WindowLayout factory;
    return layout ? *layout : factory;
}

QString AmbitusViewSizeCalculator::noteHeadText()
{
    return QString(QChar(MusicFont::noteHead));
}

QString AmbitusViewSizeCalculator::sharpNoteText()
{
    return QString(QChar(MusicFont::sharp)) + QChar(MusicFont::noteHead);
}

QString AmbitusViewSizeCalculator::flatNoteText()
{
    return QString(QChar(MusicFont::flat)) + QChar(MusicFont::noteHead);
}

QString AmbitusViewSizeCalculator::clefSampleText()
{
    return QString(QChar(MusicFont::trebleClef)) + QChar(MusicFont::sharp) + QChar(MusicFont::noteHead);
}

bool AmbitusViewSizeCalculator::isVertical() const
{
    return frequencyAxis && frequencyAxis->isReversed();
}

int AmbitusViewSizeCalculator::staffLineDistance() const
{
    if (!frequencyAxis)
        return 0;
    const FrequencyConverter& notes = frequencyConverter();
    return std::abs(notes.gridToPixel(keyCentreGrid(semitoneE4), *frequencyAxis)
                    - notes.gridToPixel(keyCentreGrid(semitoneG4), *frequencyAxis));
}

int AmbitusViewSizeCalculator::getRequiredSize()
{
    if (isVertical())
        return layoutOptions().maxStaffWidth;
    updateStaffMetrics();
    return staffSpacingToSize(layoutOptions().staveDistance);
}

int AmbitusViewSizeCalculator::updateStaffMetrics()
{
    const Options::WindowLayout& options = layoutOptions();
    const bool vertical = isVertical();
    const int spacing = vertical ? staffLineDistance() : options.staveDistance;
    const int basis = vertical ? spacing : 2 * spacing;
    metricsValid = false;

    const int pixelSize = std::max(1, int(int(basis * 59.0 / 7.0 + 0.5) / 2.22));
    musicFont = QFont(QString::fromLatin1(MusicFont::familyName));
    musicFont.setPixelSize(pixelSize);
    const QFontMetrics metrics(musicFont);
    const int sampleWidth = metrics.boundingRect(clefSampleText()).width() + 3;
    int staffWidth = sampleWidth;
    glyphScale = 1.0;
    if (vertical && options.maxStaffWidth < sampleWidth && sampleWidth > 0)
    {
        glyphScale = double(options.maxStaffWidth) / sampleWidth;
        staffWidth = options.maxStaffWidth;
    }
    smallMusicFont = musicFont;
    smallMusicFont.setPixelSize(std::max(1, int(pixelSize / 1.5)));

    ascent = metrics.ascent();
    rawNoteWidth = metrics.boundingRect(noteHeadText()).width();
    rawSharpNoteWidth = metrics.boundingRect(sharpNoteText()).width();
    rawFlatNoteWidth = metrics.boundingRect(flatNoteText()).width();
    rawClefWidth = metrics.boundingRect(clefSampleText().left(2)).width();
    noteWidth = scaled(rawNoteWidth, glyphScale);
    sharpNoteWidth = scaled(rawSharpNoteWidth, glyphScale);
    flatNoteWidth = scaled(rawFlatNoteWidth, glyphScale);
    clefWidth = scaled(rawClefWidth, glyphScale);
    halfNoteWidth = noteWidth / 2;
    metricsValid = true;
    return vertical ? staffWidth : staffSpacingToSize(spacing);
}
