#pragma once
// "History Filter": reject, or only accept, lines that share 2..6 numbers with one of the currently
// selected draws.

#include <QDialog>

#include <array>
#include <cstdint>
#include <vector>

class QCheckBox;
class QLabel;
class QRadioButton;

namespace tessor {

class CHistoryFilterDlg final : public QDialog {
    Q_OBJECT
  public:
    // flags: the filter's historyFlags ([1] only accept, [2..6] the ticked counts); drawsInUse: the draws
    // the filter compares with. A 5-number lottery has no count of 6 to offer.
    CHistoryFilterDlg(const std::array<std::int32_t, 7>& flags, int drawsInUse, int numbersDrawn,
                      QWidget* parent = nullptr);

    bool OnlyAccept() const;
    std::vector<int> TickedCounts() const;

    QRadioButton* RejectButton() const { return m_reject; }
    QRadioButton* OnlyAcceptButton() const { return m_onlyAccept; }
    // The box of match count n (2..6).
    QCheckBox* CountBox(int n) const { return m_counts[std::size_t(n - 2)]; }
    QLabel* DrawsLabel() const { return m_draws; }

  private:
    QRadioButton* m_reject = nullptr;
    QRadioButton* m_onlyAccept = nullptr;
    std::array<QCheckBox*, 5> m_counts{};
    QLabel* m_draws = nullptr;
};

}  // namespace tessor
