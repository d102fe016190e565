#pragma once
// Checking lines against past draws: "Winning Lines" (modal; one draw per step of the event loop, so the
// window stays responsive, with "&Stop" taking effect between draws) and "Winning Entries" (the wins with
// the "Display:" choice, the totals and the Expected / Actual / Winning draws table).

#include <QDialog>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "reduce/winning_check.h"
#include "ui/common/long_list_view.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace tessor {

class CResultRowsModel;

class CWinningLinesDlg final : public QDialog {
    Q_OBJECT
  public:
    explicit CWinningLinesDlg(WinningCheck& check, QWidget* parent = nullptr);
    // Runs the check; false when "&Stop" (or closing) ended it early.
    bool Run();

    QLabel* ProgressLabel() const { return m_text; }
    QPushButton* StopButton() const { return m_stop; }

  protected:
    void reject() override;

  private:
    void StepOnce();

    WinningCheck& m_check;
    QLabel* m_text = nullptr;
    QPushButton* m_stop = nullptr;
    QTimer* m_timer = nullptr;
    bool m_stopped = false;
};

class CWinningEntriesDlg final : public QDialog {
    Q_OBJECT
  public:
    // showDraw, when given, opens a past draw by its position in the history, 1 the most recent ("&View Draw").
    CWinningEntriesDlg(const LotteryDef& def, const DrawHistory& history, const CheckTotals& totals,
                       std::int64_t linesChecked, std::function<void(std::size_t)> showDraw,
                       QWidget* parent = nullptr);

    // "&Print" hands the rows of the list here; without it the button stays disabled.
    void SetPrint(std::function<void(QWidget*, const std::vector<std::string>&)> print);

    // Chooses a "Display:" item by its position.
    void ChooseItem(int index);

    QComboBox* DisplayBox() const { return m_display; }
    // Every entry of the chosen item, however many: the rows are read from the check's results.
    CLongListView* List() const { return m_list; }
    QLabel* EntriesLabel() const { return m_entries; }
    QLabel* ValueLabel() const { return m_value; }
    QLabel* EntriesCheckedLabel() const { return m_checked; }
    QLabel* DrawsCheckedLabel() const { return m_draws; }
    QPushButton* PrintButton() const { return m_print; }
    QPushButton* ViewDrawButton() const { return m_viewDraw; }
    // The table's rows as shown: label, expected, actual and winning draws joined by tabs.
    QStringList TableRows() const;

  private:
    void ViewDraw();

    const LotteryDef& m_def;
    const DrawHistory& m_history;
    const CheckTotals& m_totals;
    std::function<void(std::size_t)> m_showDraw;
    std::function<void(QWidget*, const std::vector<std::string>&)> m_printRows;
    std::vector<DisplayItem> m_items;
    std::vector<std::array<QLabel*, 4>> m_table;
    QComboBox* m_display = nullptr;
    CResultRowsModel* m_model = nullptr;
    CLongListView* m_list = nullptr;
    QLabel* m_entries = nullptr;
    QLabel* m_value = nullptr;
    QLabel* m_checked = nullptr;
    QLabel* m_draws = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_viewDraw = nullptr;
};

}  // namespace tessor
