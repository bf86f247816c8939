/*
 * Registers the music-symbol font with Qt once, with a file-local flag recording success; the
 * overload without arguments resolves the shipped file's path first.
 */
#include "widgets/MusicFont.h"

#include "foundation/Log.h"
#include "platform/ApplicationResources.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace MusicFont
{
namespace
{
bool registered = false;
}

bool registerApplicationFont(const QString& path)
{
    if (registered)
        return true;
    const int id = QFontDatabase::addApplicationFont(path);
    // A file that loads without the expected family also fails; the flag stays false, so a later
    // call tries again.
    if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(QString::fromLatin1(familyName))) {
        Logger::logErrorf("Unable to load the music font %s", path.toLocal8Bit().constData());
        return false;
    }
    registered = true;
    return true;
}

bool registerApplicationFont()
{
    return registerApplicationFont(findApplicationResource(QString::fromLatin1(resourceName)));
}
} // namespace MusicFont
