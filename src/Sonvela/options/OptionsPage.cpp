#include "options/OptionsPage.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

OptionsPage::OptionsPage(QWidget* parent)
    : QWidget(parent)
{
    applyTimer.setInterval(applyDelayMs);
    applyTimer.setSingleShot(true);
    connect(&applyTimer, &QTimer::timeout, this, &OptionsPage::OnApplyTimer);
}

OptionsPage::~OptionsPage() = default;

void OptionsPage::padLabel(QLabel* label)
{
    if (label)
        label->setText(label->text() + QStringLiteral("  "));
}

void OptionsPage::SetModified()
{
    if (!trackChanges)
        return;
    modifiedFlag = true;
    emit modified();
    // Restarting a running timer starts it over: a burst applies once.
    applyTimer.start();
}

void OptionsPage::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        emit languageChanged();
}

void OptionsPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (QWidget* panel = findChild<QWidget*>(QStringLiteral("profilePanel")))
    {
        // Never narrower than its buttons' texts: "Umbenennen / Kopieren" is
        // longer than the English text the share was chosen for.
        int needed = 0;
        for (const QPushButton* button : panel->findChildren<QPushButton*>())
            needed = std::max(needed, button->sizeHint().width());
        panel->setFixedWidth(std::max(static_cast<int>(geometry().width() * sidePanelWidthRatio), needed));
    }
}
