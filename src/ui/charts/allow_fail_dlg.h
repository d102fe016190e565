#pragma once
// "Allow Some Filters to Fail": after hot, cold or neutral groups were loaded, how many of the m chosen
// categories a line may miss, helped by the back-test of the rule over the last draws.

#include <QDialog>

#include "stats/hot_cold.h"

class QLabel;
class QSpinBox;
class QTreeWidget;

namespace tessor {

class CAllowFailDlg final : public QDialog {
    Q_OBJECT
  public:
    CAllowFailDlg(HotColdRating rating, const BackTest& test, int categories, FailChoice initial,
                  QWidget* parent = nullptr);

    FailChoice Choice() const;
    QSpinBox* UpToSpin() const { return m_upTo; }
    QSpinBox* AtLeastSpin() const { return m_atLeast; }
    QTreeWidget* Rows() const { return m_rows; }
    QLabel* Heading() const { return m_heading; }

  private:
    QLabel* m_heading = nullptr;
    QTreeWidget* m_rows = nullptr;
    QSpinBox* m_upTo = nullptr;
    QSpinBox* m_atLeast = nullptr;
};

}  // namespace tessor
