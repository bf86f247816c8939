/*
 * Holds one factory for the whole program in a function-local static; create() calls it, or gives
 * null while it is empty.
 */
#include "MainWindow/ScaleControlsSeam.h"

namespace
{
ScaleControlsSeam::Factory& registered()
{
    static ScaleControlsSeam::Factory factory;
    return factory;
}
} // namespace

void ScaleControlsSeam::setFactory(Factory factory) { registered() = std::move(factory); }

QObject* ScaleControlsSeam::create(QWidget* parent, const ScaleControlWidgets& widgets)
{
    return registered() ? registered()(parent, widgets) : nullptr;
}
