#pragma once
// What exec() would answer, without a nested modal loop: shows the dialog
// and runs the event loop until it finished (a file progress window of a
// load finishes by itself). Bounded: Rejected after 20 s.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>

inline int runShown(QDialog& dialog)
{
    bool finished = false;
    int code = QDialog::Rejected;
    QObject::connect(&dialog, &QDialog::finished, &dialog, [&](int result) {
        finished = true;
        code = result;
    });
    dialog.show();
    QElapsedTimer clock;
    clock.start();
    while (!finished && clock.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return code;
}
