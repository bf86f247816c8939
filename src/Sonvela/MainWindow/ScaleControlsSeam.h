#pragma once
// Where the toolbar's scale-range controls get their controller: the note
// combo boxes and the frequency spin boxes with their buttons are built by
// the main window, the object that keeps them in step with the frequency
// scale comes from a factory registered by the scale controls. Without a
// factory the widgets stand inert. The controller is made with the last
// toolbar as its parent and dies with it; when it has a signal
// "commitScaleChange()", the window connects it to its own commitScaleChange.
// GUI thread only.
#include <functional>

class FontStyleComboBox;
class NumericEditButton;
class NumericEditSpinBox;
class QObject;
class QWidget;

// Missing widgets are null.
struct ScaleControlWidgets
{
    FontStyleComboBox* noteMin = nullptr;
    FontStyleComboBox* noteMax = nullptr;
    NumericEditSpinBox* scaleMin = nullptr;
    NumericEditButton* scaleMinButton = nullptr;
    NumericEditSpinBox* scaleMax = nullptr;
    NumericEditButton* scaleMaxButton = nullptr;
};

namespace ScaleControlsSeam
{
using Factory = std::function<QObject*(QWidget* parent, const ScaleControlWidgets& widgets)>;
// An empty factory removes the registered one.
void setFactory(Factory factory);
// The controller, or null without a factory.
QObject* create(QWidget* parent, const ScaleControlWidgets& widgets);
} // namespace ScaleControlsSeam
