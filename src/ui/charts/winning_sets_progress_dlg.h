#pragma once
// "Loading Winning Sets": runs the winning-set search one outer draw at a time from the event loop, so
// the window stays live, counts down the draws still to process and stops on request.

#include <QDialog>

#include <memory>
#include <vector>

#include "stats/winning_sets.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace tessor {

class CWinningSetsProgressDlg final : public QDialog {
    Q_OBJECT
  public:
    CWinningSetsProgressDlg(const LotteryDef& def, const DrawHistory& history, int n, int minCount,
                            int maxCount, QWidget* parent = nullptr);
    ~CWinningSetsProgressDlg() override;

    // Runs the search to its end (true) or until "&Stop" (false).
    bool Run();
    const std::vector<WinningSet>& Results() const { return m_search->Results(); }
    bool OutOfMemory() const { return m_search->OutOfMemory(); }
    QPushButton* StopButton() const { return m_stop; }
    QLabel* RemainingLabel() const { return m_remaining; }

  private:
    void Steps();

    std::unique_ptr<WinningSetSearch> m_search;
    QLabel* m_remaining = nullptr;
    QProgressBar* m_bar = nullptr;
    QPushButton* m_stop = nullptr;
    QTimer* m_timer = nullptr;
};

}  // namespace tessor
