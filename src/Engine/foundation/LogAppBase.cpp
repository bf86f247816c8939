/*
 * Holds the registered application object in one atomic pointer, so other threads can read it
 * while the GUI thread sets it; null means none.
 */
#include "foundation/LogAppBase.h"

#include <atomic>

namespace Logger
{
namespace
{
std::atomic<AppBase*> registeredAppBase{nullptr};
}

AppBase::~AppBase() = default;

void setAppBase(AppBase* appBase)
{
    registeredAppBase.store(appBase);
}

AppBase* getAppBase()
{
    return registeredAppBase.load();
}

} // namespace Logger
