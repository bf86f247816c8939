#pragma once
// Puts a font size into the HTML text of a label: every "FONT_SIZE" of the
// label's text becomes size * 4/3 (points to pixels), written with six
// significant digits. GUI thread only.
class QLabel;

void replaceFontSizePlaceholder(QLabel* label, int size);
