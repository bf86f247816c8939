/*
 * Formats and parses numbers with a decimal point in any user locale. Formatting goes through
 * vformatTo, which switches the calling thread's locale for one vsnprintf call; parsing hands the
 * same shared locale object to the _l functions and switches nothing.
 */
#include "foundation/CNumericLocale.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

locale_t CNumericLocaleScope::cLocale()
{
    // Built once; static initialisation is thread-safe.
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
    return c;
}

// uselocale returns the thread's former locale, which the destructor puts back, so nested scopes
// must end in reverse order.
CNumericLocaleScope::CNumericLocaleScope()
    : m_previous(uselocale(cLocale()))
{
}

CNumericLocaleScope::~CNumericLocaleScope()
{
    uselocale(m_previous);
}

namespace CNumeric
{
int vformatTo(char* buffer, std::size_t size, const char* format, va_list args)
{
    CNumericLocaleScope scope;
    return std::vsnprintf(buffer, size, format, args);
}

int formatTo(char* buffer, std::size_t size, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int length = vformatTo(buffer, size, format, args);
    va_end(args);
    return length;
}

std::string format(const char* format, ...)
{
    char small[128];
    va_list args;
    va_start(args, format);
    // The first pass uses up args, so the copy for a second pass must be taken before it.
    va_list again;
    va_copy(again, args);
    const int length = vformatTo(small, sizeof small, format, args);
    va_end(args);
    std::string result;
    if (length < 0) {
        va_end(again);
        return result;
    }
    // The NUL needs a byte too: 127 characters fit here, 128 go to a buffer of 129.
    if (static_cast<std::size_t>(length) < sizeof small) {
        result.assign(small, static_cast<std::size_t>(length));
    } else {
        std::vector<char> large(static_cast<std::size_t>(length) + 1);
        vformatTo(large.data(), large.size(), format, again);
        result.assign(large.data(), static_cast<std::size_t>(length));
    }
    va_end(again);
    return result;
}

double parseDouble(const char* text, char** end)
{
    return strtod_l(text, end, CNumericLocaleScope::cLocale());
}

float parseFloat(const char* text, char** end)
{
    return strtof_l(text, end, CNumericLocaleScope::cLocale());
}
}
