#pragma once
// Qt's own file dialog sizes its detail columns for English: longer headings
// and dates ("Änderungsdatum", "Data modyfikacji", "18.12.26 02:29") are cut.
// Watching the application's windows, this widens each file dialog once when
// it is shown and fits its columns to their headings and contents whenever a
// folder has been read.
#include <QObject>

class FileDialogFit : public QObject
{
    Q_OBJECT

public:
    // Installs one watcher on the application (again: nothing).
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
