#pragma once
// Numbers in settings, layout and marker files are always written and read in
// the C form (decimal point, no grouping), whatever locale the user runs in.
// Nothing here touches the process-wide locale: the scope switches only the
// calling thread's numeric locale and restores it, so it may be used from any
// thread and nested freely.
#include <cstdarg>
#include <cstddef>
#include <locale.h>
#include <string>

class CNumericLocaleScope
{
public:
    CNumericLocaleScope();
    ~CNumericLocaleScope();
    CNumericLocaleScope(const CNumericLocaleScope&) = delete;
    CNumericLocaleScope& operator=(const CNumericLocaleScope&) = delete;

    // The shared C numeric locale object (created once, never freed).
    static locale_t cLocale();

private:
    locale_t m_previous;
};

namespace CNumeric
{
// snprintf under the C numeric locale. Same contract as snprintf: returns the
// length the full text would have, writes at most size bytes including NUL.
int formatTo(char* buffer, std::size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
int vformatTo(char* buffer, std::size_t size, const char* format, va_list args);

// printf-style formatting into a std::string, C numeric locale, no length cap.
std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// strtod / strtof / strtol under the C numeric locale; end as in strtod.
double parseDouble(const char* text, char** end = nullptr);
float parseFloat(const char* text, char** end = nullptr);
}
