#pragma once
// The progress of an update ("Updating History Data", "Updating Lottery Data"): runs the job a few steps
// at a time from the event loop, so the window stays live, until it ends or "&Stop" is pressed.

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

namespace tessor {

class UpdateJob;

class CUpdateProgressDlg final : public QDialog {
    Q_OBJECT
  public:
    CUpdateProgressDlg(UpdateJob& job, QWidget* parent = nullptr);
    // Runs the job to its end.
    void Run();

    QPushButton* StopButton() const { return m_stop; }
    QLabel* NameLabel() const { return m_name; }

  protected:
    void reject() override;  // Escape and the close box stop the job like "&Stop"

  private:
    void Steps();
    void ShowState();

    UpdateJob& m_job;
    QLabel* m_name = nullptr;
    QLabel* m_count = nullptr;
    QPushButton* m_stop = nullptr;
    QTimer* m_timer = nullptr;
    bool m_inStep = false;
    bool m_done = false;
};

}  // namespace tessor
