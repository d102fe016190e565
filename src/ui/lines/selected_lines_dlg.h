#pragma once
// "Selected Lottery Lines": a read-only view of the current list with multiple selection, from which lines
// are checked against past draws (with a count of winning draws per line, and sorting by it), saved as a
// line set, printed or analysed.

#include <QDialog>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "build/line.h"
#include "build/line_list.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tessor {

class Prompt;
struct LineActions;

class CSelectedLinesDlg final : public QDialog {
    Q_OBJECT
  public:
    // Lists of this many lines or more are not shown.
    static constexpr std::int64_t DisplayLimit = 10000;

    enum Control : int { CloseId, CheckLinesId, AnalyseId, SelectAllId, SaveId, PrintId, SortListId };

    struct Record {
        Line line;
        std::int32_t wins = 0;
    };

    // `saveLines` saves lines as a line set (the title dialog and the file handling of "Save Current Lines").
    CSelectedLinesDlg(const LineList& current, const LineShape& shape, bool historyHeld, const LineActions& actions,
                      std::function<void(const std::vector<Line>&)> saveLines, QWidget* parent = nullptr);

    // The "&View Lines" command: a list too large to show asks whether to check it for winning lines
    // instead (and the dialog does not open); otherwise the dialog runs.
    static void Open(const LineList& current, const LineShape& shape, bool historyHeld, Prompt& prompt,
                     const LineActions& actions, std::function<void(const std::vector<Line>&)> saveLines,
                     QWidget* parent);

    const std::vector<Record>& Records() const { return m_records; }
    bool WinsShown() const { return m_winsShown; }
    QListWidget* List() const { return m_list; }
    QPushButton* Button(Control id) const { return m_buttons.at(id); }
    QLabel* SelectionLabel() const { return m_selection; }
    QLabel* WinsLabel() const { return m_winsLabel; }
    QLabel* ActualLabel() const { return m_actualLabel; }

    // The selected rows' lines in box order; every line when nothing is selected.
    std::vector<Line> ChosenLines() const;

    void CheckLines();
    void SortList();
    void SelectAll();
    void Save();
    void Print();
    void Analyse();

  private:
    void FillRows();
    void OnSelectionChanged();
    std::vector<Line> SelectedLines() const;

    LineShape m_shape;
    const LineActions& m_actions;
    std::function<void(const std::vector<Line>&)> m_saveLines;
    std::vector<Record> m_records;
    bool m_winsShown = false;
    bool m_sortDescending = true;  // the direction of the next "S&ort List"

    QListWidget* m_list = nullptr;
    QLabel* m_selection = nullptr;
    QLabel* m_winsLabel = nullptr;
    QLabel* m_actualLabel = nullptr;  // over the count column
    std::map<Control, QPushButton*> m_buttons;
};

}  // namespace tessor
