// Customisation page tests: a QApplication on the offscreen platform; the
// platform settings store (QSettings) writes into a temporary folder.
#include <QApplication>
#include <QTemporaryDir>

#include "support/HeadlessGuiMain.h"

int main(int argc, char** argv)
{
    QTemporaryDir configFolder;
    if (!configFolder.isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configFolder.path()));
    QCoreApplication::setOrganizationName(QStringLiteral("SonvelaTests"));
    QCoreApplication::setApplicationName(QStringLiteral("CustomizePages"));
    return runHeadlessGuiTests<QApplication>(argc, argv);
}
