#pragma once
// The small window shown while the program asks whether a newer release
// exists, and the outcome when there is nothing to install: showResult(1)
// up to date, showResult(2) the check failed (with a link to the maker's web
// site when the build names one). Results after the user closed it are
// ignored. GUI thread only.
#include <QDialog>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

class Ui_NewVersionDialog
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_downloadLink = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* cancelButton = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
namespace Ui
{
class NewVersionDialog : public Ui_NewVersionDialog
{
};
} // namespace Ui

class NewVersionDialog : public QDialog, private Ui::NewVersionDialog
{
    Q_OBJECT
public:
    explicit NewVersionDialog(QWidget* parent);
    ~NewVersionDialog() override;

    void showResult(int result);
    // The build's web site by default; empty: no link.
    void setWebsite(const QString& address) { website = address; }

private slots:
    void on_cancelButton_clicked();

private:
    QString website;
};
