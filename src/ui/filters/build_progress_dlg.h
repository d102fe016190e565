#pragma once
// "Building Lines...": the modeless dialog of a running build with the number of lines found, a bar with
// its percentage and "&Stop Build". The filters window feeds it the progress that the build thread posts
// and closes it once the run has ended; Stop, Escape and the close box only ask the run to stop.

#include <QDialog>

#include <cstdint>

#include "ui/common/progress_bar_area.h"

class QLabel;
class QPushButton;

namespace tessor {

class CBuildProgressDlg final : public QDialog {
    Q_OBJECT
  public:
    // assessment: the two line-set assessment modes ("Checking line:" and "Cancel"). lineCountText: the
    // lottery's number of lines as the title shows it.
    CBuildProgressDlg(bool assessment, const QString& lineCountText, QWidget* parent = nullptr);

    // WM_BUILD_PROGRESS: the count so far (as text) and the percentage (at most 100 shown).
    void SetProgress(int percent, const QString& foundText);

    QLabel* CountLabel() const { return m_count; }
    QLabel* TitleLabel() const { return m_title; }
    QPushButton* StopButton() const { return m_stop; }
    CProgressBarArea* Bar() const { return m_bar; }
    bool StopAsked() const { return m_stopAsked; }

  signals:
    void StopRequested();

  protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void AskStop();

    QLabel* m_title = nullptr;
    QLabel* m_count = nullptr;
    CProgressBarArea* m_bar = nullptr;
    QPushButton* m_stop = nullptr;
    bool m_stopAsked = false;
};

}  // namespace tessor
