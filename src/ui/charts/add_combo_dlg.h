#pragma once
// "Add a Number Pair" / "Add a Number Triad": two or three numbers typed by hand. Each must be valid for
// the lottery and differ from the others; the owner decides whether the pair or triad can be added.

#include <QDialog>

#include <functional>
#include <vector>

#include "lottery/ports.h"

class QLineEdit;

namespace tessor {

class CAddComboDlg final : public QDialog {
    Q_OBJECT
  public:
    CAddComboDlg(int size, int highestNumber, Prompt& prompt, QWidget* parent = nullptr);

    // Called on OK with the numbers; returning false keeps the dialog open.
    void SetAccept(std::function<bool(const std::vector<int>&)> accept) { m_accept = std::move(accept); }
    QLineEdit* Edit(int i) const { return m_edits[std::size_t(i)]; }
    void Confirm();

  private:
    int m_highest;
    Prompt& m_prompt;
    std::vector<QLineEdit*> m_edits;
    std::function<bool(const std::vector<int>&)> m_accept;
};

}  // namespace tessor
