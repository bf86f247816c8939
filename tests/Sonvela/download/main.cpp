/*
 * Switches off Qt's application-wide proxy before handing over to runHeadlessGuiTests.
 */
#include "support/HeadlessGuiMain.h"

#include <QApplication>
#include <QNetworkProxy>

int main(int argc, char** argv)
{
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    return runHeadlessGuiTests<QApplication>(argc, argv);
}
