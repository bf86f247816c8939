#pragma once
// For the dialogs that build their forms in code: names a widget or layout
// where it is made and hands it back, as in
//     m_label = named(new QLabel(parent), "m_label");
// GUI thread only.
#include <QString>

template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}
