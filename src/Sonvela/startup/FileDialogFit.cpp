/*
 * Catches the Show event of file dialogs through an event filter on the application and passes
 * each dialog to fit. That enlarges the window, connects the dialog's file model to fitColumns and
 * calls it once directly, for a folder that is already loaded.
 */
#include "startup/FileDialogFit.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QPointer>
#include <QTreeView>

#include <algorithm>

namespace
{
const char* const fittedProperty = "sonvelaColumnsFitted";

void fitColumns(QTreeView* view)
{
    QHeaderView* header = view->header();
    if (!header || header->count() < 2)
        return;
    // Every column but the name gets what its heading and contents need;
    // the name keeps the rest.
    header->resizeSections(QHeaderView::ResizeToContents);
    int others = 0;
    for (int column = 1; column < header->count(); ++column) {
        const int width = std::max(header->sectionSize(column), header->sectionSizeHint(column)) + 8;
        header->resizeSection(column, width);
        others += width;
    }
    // With a viewport of 800 and 350 for the others, the name gets 450, but never less than its
    // heading needs.
    header->resizeSection(0, std::max(header->sectionSizeHint(0), view->viewport()->width() - others));
}

void fit(QFileDialog* dialog)
{
    if (dialog->property(fittedProperty).toBool())
        return;
    // The mark lives on the dialog itself, so showing it again neither resizes it nor connects a
    // second time.
    dialog->setProperty(fittedProperty, true);
    dialog->resize(std::max(dialog->width(), 900), std::max(dialog->height(), 480));
    QTreeView* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view)
        return;
    const QPointer<QTreeView> guarded(view);
    if (auto* model = dialog->findChild<QFileSystemModel*>())
        QObject::connect(model, &QFileSystemModel::directoryLoaded, view, [guarded] {
            if (guarded)
                fitColumns(guarded);
        });
    fitColumns(view);
}
} // namespace

void FileDialogFit::install()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!qobject_cast<QApplication*>(application) || application->findChild<FileDialogFit*>())
        return;
    // The application is the parent: it deletes the watcher, and findChild above finds it.
    application->installEventFilter(new FileDialogFit(application));
}

bool FileDialogFit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show)
        if (auto* dialog = qobject_cast<QFileDialog*>(watched))
            fit(dialog);
    return QObject::eventFilter(watched, event);
}
