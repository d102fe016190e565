#pragma once
// "Lottery Entry": one line typed in by hand - six number edits (the sixth unused in a 5-ball lottery) and two
// bonus edits (used only with a separate bonus set, the second only when two bonus balls are drawn). An
// edit hands the focus on once it holds two characters. "&Save" checks the numbers and closes with the line.

#include <QDialog>

#include <array>

#include "build/line.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tessor {

class Prompt;

class CLotteryEntryDlg final : public QDialog {
    Q_OBJECT
  public:
    CLotteryEntryDlg(const LineShape& shape, const Line& initial, Prompt& prompt, QWidget* parent = nullptr);

    // The line saved: main numbers ascending, two bonus numbers smaller first.
    const Line& Entry() const { return m_entry; }
    QLineEdit* NumberEdit(int i) const { return m_numbers[static_cast<std::size_t>(i)]; }
    QLineEdit* BonusEdit(int i) const { return m_bonus[static_cast<std::size_t>(i)]; }
    QPushButton* SaveButton() const { return m_save; }

    void Save();

  private:
    bool Reject(QLineEdit* edit, const char* text);

    LineShape m_shape;
    Prompt& m_prompt;
    Line m_entry;
    std::array<QLineEdit*, 6> m_numbers{};
    std::array<QLineEdit*, 2> m_bonus{};
    QLabel* m_bonusLabel = nullptr;
    QPushButton* m_save = nullptr;
};

}  // namespace tessor
