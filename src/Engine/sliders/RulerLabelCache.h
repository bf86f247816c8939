#pragma once
// The label texts of numbered rulers ("f" with the subscript "R<n>"), made
// once per number and kept for the life of the cache (owned by a view).
// GUI thread only; needs a QGuiApplication for drawing, not for creation.
#include <QStaticText>

#include <map>

class RulerLabelCache
{
public:
    const QStaticText& label(int n);

private:
    std::map<int, QStaticText> m_labels;
};
