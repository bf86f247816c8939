/*
 * Moves FFTW's accumulated planning results between the shared plan cache and two text files, one
 * per precision. load and save treat the precisions independently through loadOne and saveOne, and
 * pathOf gives both directions the same file names. Failures are logged and reported as false, so
 * a caller can carry on without wisdom.
 */
#include "analysis/FftWisdomFile.h"

#include "dsp/FftPlanCache.h"
#include "foundation/Log.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <string>

namespace FftWisdomFile
{

namespace
{

QString pathOf(const QString& folder, bool doublePrecision)
{
    return QDir(folder).filePath(doublePrecision ? QStringLiteral("fftw-wisdom-double")
                                                 : QStringLiteral("fftw-wisdom-float"));
}

bool loadOne(const QString& path, bool doublePrecision)
{
    QFile file(path);
    // A missing file is the normal state of a first run and counts as success.
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        Logger::logf(Logger::Warning, "FFT wisdom file %s cannot be opened; it is ignored", qPrintable(path));
        return false;
    }
    if (file.size() > largestFileBytes) {
        Logger::logf(Logger::Warning, "FFT wisdom file %s is larger than %lld bytes; it is ignored",
                     qPrintable(path), static_cast<long long>(largestFileBytes));
        return false;
    }
    const QByteArray text = file.read(largestFileBytes);
    // Wisdom is plain text, so an empty file or one with a NUL byte is turned down before FFTW
    // sees it.
    if (text.isEmpty() || text.contains('\0')
        || !dsp::FftPlanCache::instance().importWisdom(doublePrecision, text.toStdString())) {
        Logger::logf(Logger::Warning, "FFT wisdom file %s is not wisdom of this FFTW; it is ignored",
                     qPrintable(path));
        return false;
    }
    return true;
}

bool saveOne(const QString& path, bool doublePrecision)
{
    const std::string text = dsp::FftPlanCache::instance().exportWisdom(doublePrecision);
    QSaveFile file(path);
    // The chain stops at the first failure, so a short write never reaches commit, and a QSaveFile
    // destroyed without a commit discards its temporary file.
    if (!file.open(QIODevice::WriteOnly)
        || file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())
        || !file.commit()) {
        Logger::logf(Logger::Warning, "FFT wisdom file %s could not be written: %s", qPrintable(path),
                     qPrintable(file.errorString()));
        return false;
    }
    return true;
}

} // namespace

QString defaultFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.cache");
    return base + QStringLiteral("/Talvik Software/Sonvela/");
}

bool load(const QString& folder)
{
    // Both results are taken before they are combined; calling loadOne inside the && would skip
    // the double file whenever the float file was rejected.
    const bool floats = loadOne(pathOf(folder, false), false);
    const bool doubles = loadOne(pathOf(folder, true), true);
    return floats && doubles;
}

bool save(const QString& folder)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        Logger::logf(Logger::Warning, "FFT wisdom folder %s could not be made", qPrintable(folder));
        return false;
    }
    const bool floats = saveOne(pathOf(folder, false), false);
    const bool doubles = saveOne(pathOf(folder, true), true);
    return floats && doubles;
}

} // namespace FftWisdomFile
