/*
 * Keeps one QPointer in a function-local static that the setter fills and the getter reads back
 * raw.
 */
#include "widgets/ToneGeneratorDialogPointer.h"

#include <QPointer>
#include <QWidget>

namespace
{
QPointer<QWidget>& openDialog()
{
    static QPointer<QWidget> dialog;
    return dialog;
}
} // namespace

QWidget* toneGeneratorDialog()
{
    return openDialog().data();
}

void setToneGeneratorDialog(QWidget* dialog)
{
    openDialog() = dialog;
}
