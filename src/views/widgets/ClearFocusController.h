#pragma once
// Takes the keyboard focus away from a watched widget (an edit field) when
// the user presses a mouse button anywhere outside it, also on areas that
// take no focus themselves, so that a spin box commits its text. Presses
// while a modal widget or a popup is open are ignored. It only watches:
// every event goes on to its receiver.
//
// Child of the watched widget, so it lives exactly as long; filters the
// application's events. GUI thread only.
#include <QObject>

class QWidget;

class ClearFocusController : public QObject
{
    Q_OBJECT
public:
    explicit ClearFocusController(QWidget* watched);
    ~ClearFocusController() override;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    QWidget* watchedWidget;
};
