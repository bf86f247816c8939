#pragma once
// Picks the window size for image export: HD, Full HD or a custom width and
// height, kept as the image export options' last requested size. OK stores
// it, Cancel stores nothing. GUI thread only.
#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace Options
{
class ImageExportOptions;
}

class SetWindowSizeDialog : public QDialog
{
    Q_OBJECT
public:
    // `options` null: the engine's image export options.
    explicit SetWindowSizeDialog(QWidget* parent, Options::ImageExportOptions* options = nullptr);
    ~SetWindowSizeDialog() override;

    int getWidth() const;
    int getHeight() const;

protected slots:
    virtual bool OnInitDialog();
    virtual void OnOK();

private slots:
    void OnBnClickedRadioResolution();
    void OnBnClickedRadioResolutionFullhd();
    void OnBnClickedRadioResolutionCustom();
    void OnEnChangeWidth(const QString& text);
    void OnEnChangeHeight(const QString& text);

private:
    void selectRadioFromFields();
    void writeFields(int width, int height);

    Options::ImageExportOptions* options = nullptr;
    int customWidth = 0;
    int customHeight = 0;
    QRadioButton* m_hdRadio = nullptr;
    QRadioButton* m_fullHDRadio = nullptr;
    QRadioButton* m_customRadio = nullptr;
    QLineEdit* m_width = nullptr;
    QLineEdit* m_height = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
};
