#pragma once
// The spin box of a numeric edit field: a QDoubleSpinBox with a unit suffix
// and keyboard tracking off (valueChanged fires when typing is finished),
// linked to one NumericEditButton whose popup slider it follows and drives.
// Its text cursor stays out of the suffix; a double click selects the number
// without the suffix. Showing, hiding, enabling and the tool tip go to the
// button too.
//
// GUI thread only. The link is plain pointers both ways, set by setup and
// never cleared. Feedback loops are cut by blocking signals: values from the
// button are set with the box's signals blocked and then announced once.
#include <QDoubleSpinBox>

class NumericEditButton;

// Unit kinds for the spin box suffix.
enum NumericEditUnit
{
    NumericEditUnitNone = 0,
    NumericEditUnitHertz = 1,
    NumericEditUnitPercent = 2,
    NumericEditUnitDecibel = 3,
    NumericEditUnitCent = 4,
    NumericEditUnitMilliseconds = 5,
    NumericEditUnitSeconds = 6
};

class NumericEditSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
    friend class NumericEditWidget;

public:
    explicit NumericEditSpinBox(QWidget* parent = nullptr);

    // Links spin box and button and configures both: logarithmic flag,
    // ranges, value, decimals, single step, suffix, and the (unique)
    // connections between them. Calling it again re-applies everything.
    static void setup(NumericEditSpinBox* spinBox, NumericEditButton* button, int unitKind, int decimals,
                      bool logarithmic, double minimum, double maximum, double value, double step);

    // Sets the suffix of the unit kind; other kinds leave it unchanged.
    void setUnit(int unitKind);
    // The suffix text of a unit kind (translated); false for unknown kinds.
    static bool unitSuffix(int unitKind, QString& suffix);

    NumericEditButton* attachedButton() const { return button; }

    void setVisible(bool visible) override;
    // Button first, then the spin box.
    void setEnabled(bool enabled);
    void setToolTip(const QString& text);

    // The highest cursor position: text length minus suffix length, at
    // least 0.
    int numberEnd() const;

public slots:
    void cursorPositionChanged();
    void setValueFromButton(double steps);
    void sendValueToButton(double value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    NumericEditButton* button = nullptr;
};
