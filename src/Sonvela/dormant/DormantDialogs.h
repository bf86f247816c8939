#pragma once
// Three small dialogs of export and download features that no command opens
// yet: the MP3 bitrate choice, the notice that an image-capture hot key is
// set up, and the consent to enabling a video downloader. The consent
// dialog only records the user's agreement: nothing is downloaded or run.
// GUI thread only.
#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QTextBrowser;

class ExportMp3OptionsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ExportMp3OptionsDialog(QWidget* parent);
    // The chosen entry's value: 0 (320 kbit/s) to 10 (65 kbit/s).
    int bitrateChoice() const;

private:
    QComboBox* m_bitrate = nullptr;
};

class ExportHotkeyDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ExportHotkeyDialog(QWidget* parent);
    bool captureCursor() const;
    void setCaptureCursor(bool on);
    // Fills the %1 of the notice once.
    void setHotkeyText(const QString& text);

private:
    QLabel* label = nullptr;
    QCheckBox* m_captureCursorControl = nullptr;
};

class InstallYTDownloadDialog : public QDialog
{
    Q_OBJECT
public:
    explicit InstallYTDownloadDialog(QWidget* parent);
    ~InstallYTDownloadDialog() override;
    // True once the user agreed and pressed OK.
    bool consentGiven() const { return result() == QDialog::Accepted && agreed(); }

private:
    bool agreed() const;
    struct Form;
    std::unique_ptr<Form> form;
};
