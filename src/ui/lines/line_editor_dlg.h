#pragma once
// "Line Editor": a working copy of the current list, kept in ascending line order without duplicates, that
// can be extended, edited, cleared, copied to and pasted from the clipboard, filled from past draws and
// checked. Nothing reaches the current list before "&Done"; the caller then takes Rows(). The box shows the
// working copy through a model, so its length is bounded by memory only.

#include <QDialog>

#include <functional>
#include <map>
#include <vector>

#include "build/line.h"
#include "build/line_list.h"
#include "ui/common/long_list_view.h"

class QAbstractItemView;
class QLabel;
class QPushButton;

namespace tessor {

class CLineRowsModel;
class Prompt;
struct LineActions;
struct LotteryDef;

class CLineEditorDlg final : public QDialog {
    Q_OBJECT
  public:
    static constexpr int HelpTopic = 12;

    enum Control : int {
        DoneId,
        CancelId,
        AddLineId,
        EditLineId,
        DeleteLineId,
        DeleteAllId,
        CopyId,
        PasteId,
        CheckLinesId,
        LoadHistoryId
    };

    // `historyLines` gives the lines of the draws in use, most recent first ("&Load History").
    CLineEditorDlg(const LotteryDef& def, Prompt& prompt, const LineActions& actions,
                   std::function<std::vector<Line>()> historyLines, QWidget* parent = nullptr);

    // Fills the box from the current list; a list whose working copy does not fit in memory asks whether
    // to open the editor anyway (empty). False when the editor should not open.
    bool Fill(const LineList& current);

    // Inserts a line at its place in line order and returns its row, or -1 (message shown) when the box
    // already holds it.
    int InsertLineRow(const Line& line);

    const std::vector<Line>& Rows() const { return m_rows; }
    bool Modified() const { return m_modified; }
    // "&Load History" empties the current line set's title.
    bool TitleCleared() const { return m_titleCleared; }

    CLongListView* List() const { return m_list; }
    QPushButton* Button(Control id) const { return m_buttons.at(id); }
    QLabel* CountLabel() const { return m_count; }

    void AddLine();
    void EditLine();
    void DeleteLine();
    void DeleteAll();
    void Copy();
    void Paste();
    void CheckLines();
    void LoadHistory();

  private:
    void SetRows(std::vector<Line> rows);
    void InsertRowAt(std::size_t at, const Line& line);
    void RemoveRow(int row);
    void SelectRow(int row);
    void UpdateButtons();

    const LotteryDef& m_def;
    LineShape m_shape;
    Prompt& m_prompt;
    const LineActions& m_actions;
    std::function<std::vector<Line>()> m_historyLines;
    std::vector<Line> m_rows;
    bool m_modified = false;
    bool m_titleCleared = false;

    CLineRowsModel* m_model = nullptr;
    CLongListView* m_list = nullptr;
    QLabel* m_count = nullptr;
    std::map<Control, QPushButton*> m_buttons;
};

// The rows of a list box of line texts: fixed-pitch, one tab stop every 16 dialog units.
void SetUpLineListBox(QAbstractItemView* list);

}  // namespace tessor
