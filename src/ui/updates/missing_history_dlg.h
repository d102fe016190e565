#pragma once
// "Missing Lottery History": offered when an opened lottery has no draws.

#include <QDialog>

class QPushButton;

namespace tessor {

class CQtPrompt;

class CMissingHistoryDlg final : public QDialog {
    Q_OBJECT
  public:
    explicit CMissingHistoryDlg(QWidget* parent = nullptr);
    // 0 "Download History Data Now", 1 "Download Later", -1 closed.
    int Run();

    QPushButton* DownloadNowButton() const { return m_now; }
    QPushButton* DownloadLaterButton() const { return m_later; }

  private:
    QPushButton* m_now = nullptr;
    QPushButton* m_later = nullptr;
    int m_choice = -1;
};

// Hands the dialog to the program's prompt, which shows it when an open finds no history.
void AddMissingHistoryDialog(CQtPrompt& prompt);

}  // namespace tessor
