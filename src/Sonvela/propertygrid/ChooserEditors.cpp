/*
 * Shows a colour or a font in a small widget and changes it through the prompter's chooser. The
 * setters update the stored value together with its display and emit nothing. A user's choice goes
 * through choose, which calls the setter first and then emits valueChosen, so a listener that
 * reads the value gets the new one.
 */
#include "propertygrid/ChooserEditors.h"

#include "widgets/UserPrompter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

namespace PropertyGrid
{

ColorEditor::ColorEditor(UserPrompter& prompter, QWidget* parent)
    : QWidget(parent), m_prompter(prompter), m_swatch(new QLabel(this)), m_text(new QLabel(this)),
      m_button(new QToolButton(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_swatch);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_button);
    m_button->setText(QStringLiteral("..."));
    // Focus given to the editor goes to the button, so the keyboard can open the chooser at once.
    setFocusProxy(m_button);
    setAutoFillBackground(true);
    connect(m_button, &QToolButton::clicked, this, &ColorEditor::choose);
    // Fills the swatch and the text, so that neither is empty before a caller sets a colour.
    setColor(Qt::black);
}

void ColorEditor::setColor(const QColor& color)
{
    m_color = color;
    QPixmap pixmap(14, 14);
    pixmap.fill(color);
    m_swatch->setPixmap(pixmap);
    // Pure red reads "[255, 0, 0]"; the alpha value is not shown.
    m_text->setText(QStringLiteral("[%1, %2, %3]").arg(color.red()).arg(color.green()).arg(color.blue()));
}

void ColorEditor::choose()
{
    const QColor chosen = m_prompter.askColor(this, tr("Select Color"), m_color);
    // An invalid colour stands for a cancelled chooser.
    if (!chosen.isValid())
        return;
    setColor(chosen);
    emit valueChosen();
}

FontEditor::FontEditor(UserPrompter& prompter, QWidget* parent)
    : QWidget(parent), m_prompter(prompter), m_button(new QToolButton(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_button);
    m_button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    setFocusProxy(m_button);
    setAutoFillBackground(true);
    connect(m_button, &QToolButton::clicked, this, &FontEditor::choose);
}

void FontEditor::setChosenFont(const QFont& font)
{
    m_font = font;
    m_button->setText(QStringLiteral("%1, %2").arg(font.family()).arg(font.pointSizeF()));
}

void FontEditor::choose()
{
    // The chooser works on a copy, so a cancel cannot alter m_font.
    QFont chosen = m_font;
    if (!m_prompter.askFont(this, tr("Select Font"), chosen))
        return;
    setChosenFont(chosen);
    emit valueChosen();
}

} // namespace PropertyGrid
