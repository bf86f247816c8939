#pragma once
// A QDateTimeEdit that keeps the section that was current when the focus
// left it, so that tabbing back in edits the same part of the time.
#include <QDateTimeEdit>

class QDateTimeEdit2 : public QDateTimeEdit
{
    Q_OBJECT

public:
    using QDateTimeEdit::QDateTimeEdit;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        const Section section = currentSection();
        QDateTimeEdit::focusInEvent(event);
        setSelectedSection(section);
    }
};
