#pragma once
// "Hot and Cold Filters": the margin that makes a group hot, and the choice of loading every hot, cold or
// neutral group.

#include <QDialog>

#include <optional>

#include "stats/hot_cold.h"

class QPushButton;
class QSpinBox;

namespace tessor {

class CHotColdDlg final : public QDialog {
    Q_OBJECT
  public:
    CHotColdDlg(int margin, QWidget* parent = nullptr);

    // The rating chosen, nothing for "Cancel".
    std::optional<HotColdRating> Run();
    int Margin() const;
    QSpinBox* MarginSpin() const { return m_margin; }
    QPushButton* RatingButton(HotColdRating rating) const;

  private:
    QSpinBox* m_margin = nullptr;
    QPushButton* m_buttons[3] = {};
    std::optional<HotColdRating> m_choice;
};

}  // namespace tessor
