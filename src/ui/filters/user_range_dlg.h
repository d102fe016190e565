#pragma once
// "User Defined Width of Line" (and the same for sums): the user's own groups of a category, up to 11
// ranges "low - high" kept in ascending order of their low ends.

#include <QDialog>

#include <array>

#include "lottery/lottery_def.h"

class QListWidget;
class QPushButton;
class QSpinBox;

namespace tessor {

class Prompt;

class CUserRangeDlg final : public QDialog {
    Q_OBJECT
  public:
    using Ranges = std::array<UserGroupRanges::Range, 11>;

    // kindName: "Width of Line" or "Sum of Line"; lowest/highest: the values a line of the lottery can
    // have in that category.
    CUserRangeDlg(const QString& kindName, const Ranges& ranges, int lowest, int highest, Prompt& prompt,
                  QWidget* parent = nullptr);

    // The ranges as edited: the used ones first, in ascending order of low, then the free ones.
    const Ranges& EditedRanges() const { return m_ranges; }

    QListWidget* RangeList() const { return m_list; }
    QSpinBox* LowBox() const { return m_low; }
    QSpinBox* HighBox() const { return m_high; }
    QPushButton* SetButton() const { return m_set; }
    QPushButton* EditButton() const { return m_edit; }
    QPushButton* NewButton() const { return m_new; }
    QPushButton* DeleteButton() const { return m_delete; }

  private:
    int UsedCount() const;
    void Fill(int select);
    void OnNew();
    void OnEdit();
    void OnSet();
    void OnDelete();
    void UpdateButtons();

    Ranges m_ranges;
    Prompt& m_prompt;
    int m_target = -1;  // the range "&Set" stores: an index, UsedCount() for a new one, -1 for none
    QListWidget* m_list = nullptr;
    QSpinBox* m_low = nullptr;
    QSpinBox* m_high = nullptr;
    QPushButton* m_set = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_new = nullptr;
    QPushButton* m_delete = nullptr;
};

}  // namespace tessor
