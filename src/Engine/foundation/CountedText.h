#pragma once
// Texts with a count in them go through Qt's numerus forms
// (tr("%n point(s)", nullptr, n)), so that each catalogue gives the forms its
// language needs ("1 Punkt", "2 punkty", "5 punktów"). English is the source
// and has no catalogue; englishCount turns the source's "(s)" into the
// English form for the count. A translated text holds no "(s)" and is
// returned as it is.
#include <QString>

inline QString englishCount(QString text, long long count)
{
    text.replace(QLatin1String("(s)"), count == 1 || count == -1 ? QString() : QStringLiteral("s"));
    return text;
}
