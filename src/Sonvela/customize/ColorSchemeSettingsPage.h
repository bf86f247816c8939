#pragma once
// The "Settings" tab of the colour-map editor: the displayed dynamic range
// ("Brightness:" top, "Contrast:" range, "use current peak"), the control
// point tools (space evenly, reverse, interpolation) and the generator
// ("Use Function:" with gamma, offset and range).
//
// The panel fills its widgets once, at construction, from the options
// record and the active file session; afterwards every user action is
// forwarded to the owner page, which reads and writes the widgets directly
// and commits. The top's spin box and slider button offer exactly what the
// analyzer settings keep (-50 to 0 dB), so the page never shows a top that
// the commit would change; a current peak outside it is clamped into it (a
// silent file shows the lowest top). The range offers the settings' 5 to
// 200 dB. A missing icon strip leaves the two icon labels empty (the strip
// loader logs it). GUI thread only.
#include <QPixmap>
#include <QWidget>

class ColorSchemeDialog;
class NumericEditButton;
class NumericEditSpinBox;
class NumericEditWidget;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;

class ColorSchemeSettingsPage : public QWidget
{
    Q_OBJECT
public:
    ColorSchemeSettingsPage(ColorSchemeDialog* owner, QWidget* parent);
    ~ColorSchemeSettingsPage() override;

    virtual bool OnInitDialog();
    // Control points enabled without the generator, generator edits with it.
    void updateGeneratorControls();
    // The texts in the current language (interpolation and generator
    // entries included).
    void retranslateUi();

    // The top that "use current peak" shows: the active session's peak level
    // clamped into the settings' range, 0 dB without a session.
    static double currentPeakTop();
    static double clampTop(double decibels);

    NumericEditSpinBox* m_colorMapTop = nullptr;
    NumericEditButton* m_colorMapTopBtn = nullptr;
    QCheckBox* m_useCurrentPeak = nullptr;
    NumericEditSpinBox* m_colorMapRange = nullptr;
    NumericEditButton* m_colorMapRangeBtn = nullptr;
    QPushButton* m_spaceEvenlyButton = nullptr;
    QPushButton* m_reverseOrderButton = nullptr;
    QComboBox* m_interpolationMethod = nullptr;
    QCheckBox* m_useFunction = nullptr;
    QComboBox* m_generatorFunction = nullptr;
    NumericEditWidget* m_gammaEdit = nullptr;
    NumericEditWidget* m_offsetEdit = nullptr;
    NumericEditWidget* m_rangeEdit = nullptr;
    QGroupBox* m_controlPointsGroup = nullptr;
    QGroupBox* m_generatorGroup = nullptr;
    QWidget* m_generatorControlsWidget = nullptr;
    QLabel* m_labelMax = nullptr;
    QLabel* m_labelMaxPixmap = nullptr;
    QLabel* m_labelRange = nullptr;
    QLabel* m_labelRangePixmap = nullptr;

    // Whole dB; the top that comes back when "use current peak" goes off.
    int m_savedColorMapTop = 0;

    const QPixmap& brightnessIcon() const { return brightnessPixmap; }
    const QPixmap& contrastIcon() const { return contrastPixmap; }

public slots:
    void OnBnClickedUsecurrentpeak();
    void OnBnClickedInterpolateColors();
    void OnEditSpinChange();
    void OnBnClickedSpaceEvenly();
    void OnBnClickedReverseOrder();

private:
    void buildForm();

    QGroupBox* groupBox = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* label_4 = nullptr;
    QPixmap brightnessPixmap;
    QPixmap contrastPixmap;
    ColorSchemeDialog* m_owner;
};
