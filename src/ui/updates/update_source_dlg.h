#pragma once
// "Update Source": where lottery data are downloaded from (the "UpdateServer" setting) and how long one
// file may take (the "DownloadDeadline" setting).

#include <QDialog>

class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tessor {

class CUpdateSourceDlg final : public QDialog {
    Q_OBJECT
  public:
    // source: the location in use; bundled: the source installed with the program.
    CUpdateSourceDlg(const QString& source, const QString& bundled, QWidget* parent = nullptr);
    QString Source() const;
    QLineEdit* Edit() const { return m_edit; }
    // Seconds one downloaded file may take from the request to its last byte.
    void SetDeadlineSeconds(int seconds);
    int DeadlineSeconds() const;
    QSpinBox* DeadlineBox() const { return m_deadline; }

  private:
    QLineEdit* m_edit = nullptr;
    QPushButton* m_ok = nullptr;
    QSpinBox* m_deadline = nullptr;
};

// An update source must be an absolute http, https or file location.
bool IsUsableUpdateSource(const QString& text);

}  // namespace tessor
