#pragma once
// "Winning Filter Sets": the combinations of groups that recent draws had in common, with "&Load Filters"
// and the set-up of how many draws they are based on ("Winning Filters - Set Up").

#include <QDialog>

#include <functional>
#include <vector>

#include "stats/winning_filters.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace tessor {

struct WizardHints;

class CWinningFiltersDlg final : public QDialog {
    Q_OBJECT
  public:
    struct Source {
        std::function<const std::vector<WinningFilterSet>&()> sets;
        std::function<int()> draws;  // W
        std::function<int()> drawsHeld;
        std::function<std::pair<int, int>()> failBounds;  // minFail, allowFail the list was made with
        std::function<void(int)> setDraws;                // "&Apply" with a changed W
        std::function<void(const WinningFilterSet&)> load;
    };

    // `hints` (may be null): the quick start wizard's hints, shown in a band at the top.
    explicit CWinningFiltersDlg(Source source, QWidget* parent = nullptr, const WizardHints* hints = nullptr);

    // Re-reads the list, the caption and the summary.
    void Refresh();
    // "&Set Up...": the set-up dialog; a changed W recomputes the list.
    void SetUp();
    QTreeWidget* List() const { return m_list; }
    QPushButton* LoadButton() const { return m_load; }
    QPushButton* SetUpButton() const { return m_setUp; }
    QLabel* Summary() const { return m_summary; }

  private:
    Source m_source;
    QTreeWidget* m_list = nullptr;
    QLabel* m_summary = nullptr;
    QPushButton* m_load = nullptr;
    QPushButton* m_setUp = nullptr;
};

// "Winning Filters - Set Up": "Base winning filters on" the last 2 .. 300 draws.
class CWinningFiltersSetUpDlg final : public QDialog {
    Q_OBJECT
  public:
    CWinningFiltersSetUpDlg(int draws, int drawsHeld, QWidget* parent = nullptr);
    // The W chosen with "&Apply", 0 when cancelled.
    int Run();
    QComboBox* DrawsList() const { return m_draws; }

  private:
    QComboBox* m_draws = nullptr;
};

}  // namespace tessor
