#pragma once
// The two value editors that choose through a dialog: a colour swatch with a
// "..." button and a font button. Both ask the UserPrompter they are given
// (not owned) and emit valueChosen only when the user picked something; a
// cancelled chooser leaves the value as it was. GUI thread only.
#include <QColor>
#include <QFont>
#include <QWidget>

class QLabel;
class QToolButton;
class UserPrompter;

namespace PropertyGrid
{

class ColorEditor : public QWidget
{
    Q_OBJECT

public:
    ColorEditor(UserPrompter& prompter, QWidget* parent);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    // Asks for a colour, starting from the current one.
    void choose();

signals:
    void valueChosen();

private:
    UserPrompter& m_prompter;
    QColor m_color;
    QLabel* m_swatch;
    QLabel* m_text;
    QToolButton* m_button;
};

class FontEditor : public QWidget
{
    Q_OBJECT

public:
    FontEditor(UserPrompter& prompter, QWidget* parent);

    QFont chosenFont() const { return m_font; }
    void setChosenFont(const QFont& font);
    void choose();

signals:
    void valueChosen();

private:
    UserPrompter& m_prompter;
    QFont m_font;
    QToolButton* m_button;
};

} // namespace PropertyGrid
