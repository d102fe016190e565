#pragma once
// "Winning Number Sets": the result list of the winning-set search; "&Load Set" hands back the chosen
// result.

#include <QDialog>

#include <vector>

#include "stats/winning_sets.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace tessor {

class CWinningSetsDlg final : public QDialog {
    Q_OBJECT
  public:
    CWinningSetsDlg(const std::vector<WinningSet>& results, int n, int minCount, int maxCount,
                    QWidget* parent = nullptr);

    // The index of the result chosen with "&Load Set", -1 when closed.
    int Run();
    QTreeWidget* List() const { return m_list; }
    QPushButton* LoadButton() const { return m_load; }
    QLabel* Summary() const { return m_summary; }

  private:
    QTreeWidget* m_list = nullptr;
    QPushButton* m_load = nullptr;
    QLabel* m_summary = nullptr;
    int m_chosen = -1;
};

}  // namespace tessor
