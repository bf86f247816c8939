#pragma once
// The numeric-locale guard around every XML load and save of the settings
// model, so that numbers are read and written with a decimal point whatever
// the user's locale.
//
// Construct one on the stack around a load or save. The outermost guard of a
// thread switches that thread's numeric locale to C (CNumericLocaleScope);
// inner guards only count, and the outermost one, when it ends, puts the
// thread's former locale back and the count to 0. The process-wide locale is
// never touched, so a guard on one thread does not affect another. Guards
// must end in the reverse order of their construction on the same thread
// (which stack objects do, exceptions included).
class SettingsLocaleGuard
{
public:
    SettingsLocaleGuard();
    ~SettingsLocaleGuard();
    SettingsLocaleGuard(const SettingsLocaleGuard&) = delete;
    SettingsLocaleGuard& operator=(const SettingsLocaleGuard&) = delete;

    // How many guards are open on the calling thread (0 outside any load or
    // save).
    static int depth();
};
