#pragma once
// "Selected Lottery Lines": a read-only view of the current list with multiple selection, from which lines
// are checked against past draws (with a count of winning draws per line, and sorting by it), saved as a
// line set, printed or analysed. The rows are read from the current list in place, so a list of any length
// opens at once; the list must not change while the dialog is open (it is modal).

#include <QDialog>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "build/line.h"
#include "build/line_list.h"
#include "reduce/winning_check.h"
#include "ui/common/long_list_view.h"

class QLabel;
class QPushButton;

namespace tessor {

class CLineRowsModel;
class Prompt;
struct LineActions;

class CSelectedLinesDlg final : public QDialog {
    Q_OBJECT
  public:
    enum Control : int { CloseId, CheckLinesId, AnalyseId, SelectAllId, SaveId, PrintId, SortListId };

    // `saveLines` saves lines as a line set (the title dialog and the file handling of "Save Current Lines").
    CSelectedLinesDlg(const LineList& current, const LineShape& shape, bool historyHeld, Prompt& prompt,
                      const LineActions& actions, std::function<void(const std::vector<Line>&)> saveLines,
                      QWidget* parent = nullptr);

    // The "&View Lines" command.
    static void Open(const LineList& current, const LineShape& shape, bool historyHeld, Prompt& prompt,
                     const LineActions& actions, std::function<void(const std::vector<Line>&)> saveLines,
                     QWidget* parent);

    bool WinsShown() const { return m_winsShown; }
    CLongListView* List() const { return m_list; }
    CLineRowsModel* Model() const { return m_model; }
    QPushButton* Button(Control id) const { return m_buttons.at(id); }
    QLabel* SelectionLabel() const { return m_selection; }
    QLabel* WinsLabel() const { return m_winsLabel; }
    QLabel* ActualLabel() const { return m_actualLabel; }

    // The selected rows' lines in box order; every line when nothing is selected. Empty (after "Out of
    // memory.") when the copy cannot be made.
    std::vector<Line> ChosenLines() const;

    void CheckLines();
    void SortList();
    void SelectAll();
    void Save();
    void Print();
    void Analyse();

  private:
    void OnSelectionChanged();
    std::vector<Line> SelectedLines() const;
    std::vector<Line> AllLines() const;
    void PlaceActualLabel();

    LineShape m_shape;
    Prompt& m_prompt;
    const LineActions& m_actions;
    std::function<void(const std::vector<Line>&)> m_saveLines;
    // After a check of every line: the lines with their counts, in the order shown.
    std::vector<LineWins> m_wins;
    bool m_winsShown = false;
    bool m_sortDescending = true;  // the direction of the next "S&ort List"

    CLineRowsModel* m_model = nullptr;
    CLongListView* m_list = nullptr;
    QLabel* m_selection = nullptr;
    QLabel* m_winsLabel = nullptr;
    QLabel* m_actualLabel = nullptr;  // over the count column
    std::map<Control, QPushButton*> m_buttons;
};

}  // namespace tessor
