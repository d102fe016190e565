#pragma once
// "Line Analyser": a small modeless window in which the user enters a line, or draws a random one, and
// loads the group of every category the line falls into as filters.

#include <QDialog>

#include <array>
#include <functional>

class QLineEdit;
class QPushButton;

namespace tessor {

class CLineAnalyserDlg final : public QDialog {
    Q_OBJECT
  public:
    // numbersDrawn 5 hides the sixth edit; numbers, when given, fill the edits (a past draw's numbers).
    CLineAnalyserDlg(int numbersDrawn, const std::array<int, 6>* numbers, QWidget* parent = nullptr);

    // The edits read as numbers; false when one does not hold a number.
    bool ReadValues(std::array<int, 6>& values) const;
    void SetValues(const std::array<int, 6>& values);
    // Gives the focus to an edit, its text selected.
    void FocusEdit(int index);

    QLineEdit* Edit(int i) const { return m_edits[std::size_t(i)]; }
    QPushButton* LoadButton() const { return m_load; }
    QPushButton* RandomButton() const { return m_random; }
    QPushButton* CloseButton() const { return m_close; }

  signals:
    void LoadRequested();
    void RandomRequested();
    void CloseRequested();

  protected:
    void reject() override;

  private:
    int m_numbersDrawn;
    std::array<QLineEdit*, 6> m_edits{};
    QPushButton* m_load = nullptr;
    QPushButton* m_random = nullptr;
    QPushButton* m_close = nullptr;
};

}  // namespace tessor
