#pragma once
// Test helper: switches the whole process to a comma-decimal locale for the
// life of the object, so that a test can prove that our number formatting and
// parsing ignore the process locale. Product code never does this.
#include <clocale>
#include <string>

class ScopedProcessLocale
{
public:
    explicit ScopedProcessLocale(const char* name)
    {
        const char* old = std::setlocale(LC_ALL, nullptr);
        m_previous = old ? old : "C";
        m_active = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ScopedProcessLocale() { std::setlocale(LC_ALL, m_previous.c_str()); }
    ScopedProcessLocale(const ScopedProcessLocale&) = delete;
    ScopedProcessLocale& operator=(const ScopedProcessLocale&) = delete;

    // False when the locale is not installed on this machine.
    bool active() const { return m_active; }

private:
    std::string m_previous;
    bool m_active = false;
};

// The comma-decimal locale that scripts/setup generates.
inline const char* commaDecimalLocaleName() { return "de_DE.UTF-8"; }
