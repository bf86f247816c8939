#pragma once
// A 24 x 24 (display-scaled) label that shows its text, usually one music
// symbol, in the application's music font "Fughetta" at 32 pixels, centred
// horizontally with its baseline at the middle. The font is registered by
// the application at start-up (MusicFont::registerApplicationFont); without
// it Qt substitutes another family. GUI thread only.
#include <QLabel>

class FughettaLabel : public QLabel
{
    Q_OBJECT
public:
    explicit FughettaLabel(QWidget* parent = nullptr);

    // The font the label draws with.
    static QFont musicFont();

protected:
    void paintEvent(QPaintEvent* event) override;
};
