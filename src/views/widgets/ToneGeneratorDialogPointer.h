#pragma once
// The tone-generator dialog while it is open: the dialog sets itself when it
// opens and clears itself when it closes (a guarded pointer, so a dialog
// deleted without clearing reads as null). The vocal-range view stacks its
// floating toolbars under it. GUI thread only.
class QWidget;

QWidget* toneGeneratorDialog();
void setToneGeneratorDialog(QWidget* dialog);
