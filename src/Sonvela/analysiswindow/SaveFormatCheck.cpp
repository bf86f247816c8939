/*
 * Works out what saving a sound under a given file name would lose and words the question put to
 * the user. factsOf() gathers path, sample format and marker count from a session, losses() turns
 * these facts into one line per loss, and question() joins the lines into the message. Formats are
 * judged by the file name's suffix alone; no file content is read here.
 */
#include "analysiswindow/SaveFormatCheck.h"

#include "audio/FileManager.h"
#include "audio/FileMarkerData.h"
#include "engine/FileSession.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace
{
// Takes the part after the last dot in lower case, so "Take.1.FLAC" gives "flac"; a name without a
// dot gives an empty string.
QString suffixOf(const QString& path)
{
    return QFileInfo(path).suffix().toLower();
}

// The settings comment that carries the markers goes into WAV, FLAC and
// Ogg files (their comment field); MP3 files get none.
bool keepsMarkers(const QString& suffix)
{
    return suffix == QLatin1String("wav") || suffix == QLatin1String("flac") || suffix == QLatin1String("ogg") ||
           suffix == QLatin1String("oga");
}

// Name for messages; "ogg" and "oga" share one, and a suffix not listed is shown in capitals, such
// as "WAV".
QString formatName(const QString& suffix)
{
    if (suffix == QLatin1String("mp3"))
        return QStringLiteral("MP3");
    if (suffix == QLatin1String("ogg") || suffix == QLatin1String("oga"))
        return QStringLiteral("Ogg Vorbis");
    if (suffix == QLatin1String("flac"))
        return QStringLiteral("FLAC");
    return suffix.toUpper();
}

// Compares absolute, cleaned paths as text, so "a/../b.mp3" equals "b.mp3" and the target need not
// exist yet. An empty path matches nothing, not even another empty one.
bool samePath(const QString& first, const QString& second)
{
    if (first.isEmpty() || second.isEmpty())
        return false;
    return QDir::cleanPath(QFileInfo(first).absoluteFilePath()) == QDir::cleanPath(QFileInfo(second).absoluteFilePath());
}
} // namespace

bool SaveFormatCheck::canWrite(const QString& path)
{
    static const QStringList written = {QStringLiteral("wav"), QStringLiteral("mp3"), QStringLiteral("flac"),
                                        QStringLiteral("ogg"), QStringLiteral("oga")};
    return written.contains(suffixOf(path));
}

// Any suffix outside the list counts as lossy, so "a.m4a" does; a name without a suffix does not.
bool SaveFormatCheck::isLossy(const QString& path)
{
    static const QStringList lossless = {QStringLiteral("wav"),  QStringLiteral("wave"), QStringLiteral("flac"),
                                         QStringLiteral("aif"),  QStringLiteral("aiff"), QStringLiteral("aifc"),
                                         QStringLiteral("w64"),  QStringLiteral("rf64"), QStringLiteral("caf"),
                                         QStringLiteral("au"),   QStringLiteral("snd"),  QStringLiteral("wv")};
    const QString suffix = suffixOf(path);
    return !suffix.isEmpty() && !lossless.contains(suffix);
}

// Of the suffixes canWrite() accepts, only "mp3" is left after keepsMarkers(), so this holds just
// for MP3 targets with at least one marker.
bool SaveFormatCheck::dropsMarkers(const SaveFormatFacts& facts)
{
    return facts.markerCount > 0 && canWrite(facts.target) && !keepsMarkers(suffixOf(facts.target));
}

QStringList SaveFormatCheck::losses(const SaveFormatFacts& facts)
{
    QStringList lines;
    const QString suffix = suffixOf(facts.target);
    // An empty list here means that the target is not judged, not that the save keeps everything.
    if (!canWrite(facts.target))
        return lines;
    const QString format = formatName(suffix);
    // Concerns saving over the opened file itself; storing an opened a.mp3 as b.mp3 adds no such
    // line.
    if (samePath(facts.target, facts.openedPath) && isLossy(facts.openedPath))
        lines << tr("%1 is stored with lossy compression: saving over it encodes the sound once more, and every "
                    "such save loses quality.")
                     .arg(QFileInfo(facts.target).fileName());
    if (dropsMarkers(facts))
        lines << tr("The markers of this file are not kept: %1 files hold no markers.").arg(format);
    // The limits differ by format: 24-bit samples draw a line for MP3 but none for FLAC, 32-bit
    // ones for both, 16-bit ones for neither. Float samples draw one for both, whatever their bit
    // count.
    const bool deep = facts.isFloat || facts.bits > 16;
    const QString resolution = facts.isFloat ? tr("32-bit float") : tr("%1-bit").arg(facts.bits);
    if (suffix == QLatin1String("flac") && (facts.isFloat || facts.bits > 24))
        lines << tr("The %1 samples are stored as 24-bit samples: FLAC holds no finer ones.").arg(resolution);
    else if (suffix == QLatin1String("mp3") && deep)
        lines << tr("The %1 samples are encoded from 16-bit samples: MP3 encoding starts from no finer ones.")
                     .arg(resolution);
    // Independent of the line above: 24-bit sound at 96000 Hz saved as MP3 gets both, while 48000
    // Hz itself passes without one.
    if (suffix == QLatin1String("mp3") && facts.sampleRate > 48000)
        lines << tr("The sound is resampled from %1 Hz: MP3 files hold at most 48000 Hz.")
                     .arg(QLocale().toString(facts.sampleRate));
    return lines;
}

// Collects the input for losses(). Without a file manager the path and sample format keep the
// defaults of SaveFormatFacts, but the markers are still counted.
SaveFormatFacts SaveFormatCheck::factsOf(FileSession& session, const QString& target)
{
    SaveFormatFacts facts;
    facts.target = target;
    if (FileManager* file = session.getFileManager()) {
        facts.openedPath = QString::fromStdString(file->getFilePath());
        // Read into locals first, so a failing getFileFormat() leaves the defaults in the facts
        // untouched.
        int rate = 0;
        int channels = 0;
        int bits = 16;
        bool isFloat = false;
        if (file->getFileFormat(rate, channels, bits, isFloat)) {
            facts.sampleRate = rate;
            facts.bits = bits;
            facts.isFloat = isFloat;
        }
    }
    // A description marker that still has its default text is not counted, since losing it costs
    // the user nothing; all other markers are.
    for (const FileMarker& marker : session.getMarkers().getMarkers())
        if (marker.kind() != FileMarker::DescriptionMarker || !marker.isDefaultDescription())
            ++facts.markerCount;
    return facts;
}

QString SaveFormatCheck::questionTitle()
{
    return tr("Save With Losses?");
}

// Names the target without its folder and sets each loss as a bulleted paragraph of its own, in
// the order losses() gave them.
QString SaveFormatCheck::question(const QString& target, const QStringList& losses)
{
    QString text = tr("Saving as %1 does not keep everything this file holds:").arg(QFileInfo(target).fileName());
    for (const QString& line : losses)
        text += QStringLiteral("\n\n\u2022 ") + line;
    text += QStringLiteral("\n\n") + tr("Save anyway, or save as another file in a format that keeps it?");
    return text;
}

QString SaveFormatCheck::saveAnywayText()
{
    return tr("Save Anyway");
}

QString SaveFormatCheck::saveAsText()
{
    return tr("Save As...");
}
