#pragma once
// Registers the dialogs' compiled-in pictures and pages (the welcome
// dialog's layout pictures, the about dialog's background and credits, the
// image export's cursor) once; every user calls it before loading one.
// GUI thread.
void registerDialogResources();
