#pragma once
// "Set Draws to Play": every draw, or only the draws of chosen week days (`DrawDays`).

#include <QDialog>

#include <array>

class QCheckBox;
class QRadioButton;

namespace tessor {

class CDrawDaysDlg final : public QDialog {
    Q_OBJECT
  public:
    CDrawDaysDlg(int drawDays, QWidget* parent = nullptr);
    // Bit 0 Sunday .. bit 6 Saturday; 0 plays every draw (also when no day is ticked).
    int DrawDays() const;

    QRadioButton* AllButton() const { return m_all; }
    QRadioButton* SelectedButton() const { return m_selected; }
    QCheckBox* Day(int day) const { return m_days[static_cast<std::size_t>(day)]; }

  private:
    QRadioButton* m_all = nullptr;
    QRadioButton* m_selected = nullptr;
    std::array<QCheckBox*, 7> m_days{};
};

}  // namespace tessor
