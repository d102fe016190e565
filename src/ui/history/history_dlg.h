#pragma once
// "History": the list of every draw held, most recent first, with adding, changing and deleting draws.
// Changes are made to the history in memory; whoever opened the dialog saves them when it closes changed.

#include <QDialog>

#include <optional>

#include "lottery/workspace.h"

class QPushButton;
class QTreeWidget;

namespace tessor {

struct LineActions;

class CHistoryDlg final : public QDialog {
    Q_OBJECT
  public:
    // `actions` may be null; "A&nalyse" needs its analyse entry.
    CHistoryDlg(Workspace& ws, const LineActions* actions, QWidget* parent = nullptr);
    ~CHistoryDlg() override;

    // Runs the dialog; true when the history was changed.
    bool Run();
    bool Changed() const { return m_changed; }

    QTreeWidget* List() const { return m_list; }
    QPushButton* AddButton() const { return m_add; }
    QPushButton* EditButton() const { return m_edit; }
    QPushButton* DeleteButton() const { return m_delete; }
    QPushButton* AnalyseButton() const { return m_analyse; }
    // The full text of list entry `row` (the tab-separated line).
    QString EntryText(int row) const;

    void AddDraw();
    void EditSelected();
    void DeleteSelected();

  private:
    void Fill(std::optional<std::size_t> select);
    void BeforeChange();
    void UpdateButtons();

    Workspace& m_ws;
    const LineActions* m_actions;
    QTreeWidget* m_list = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_analyse = nullptr;
    bool m_changed = false;
    // The background count stops at the first change and starts again when the dialog closes.
    std::optional<Workspace::CountPause> m_pause;
};

}  // namespace tessor
