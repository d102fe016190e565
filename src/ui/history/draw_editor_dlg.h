#pragma once
// "Winning Line Editor": enters a new draw or changes one of the draws held, with every check of a typed
// draw. It works on the history in memory; the "History" dialog that opened it learns of each save.
// Typing moves nothing on by itself: each field takes what is typed and Tab goes to the next one. A date may
// be typed with or without its "/" and is shown in the expected form on leaving the field; a value that does
// not fit is told in a note at its field.

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

#include "lottery/draw_entry.h"
#include "lottery/draw_record.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tessor {

class Workspace;

class CDrawEditorDlg final : public QDialog {
    Q_OBJECT
  public:
    // Control numbers of the amount pairs (winners, winnings), by tier slot, then the jackpot pair.
    static constexpr std::array<std::array<int, 2>, DrawRecord::TierSlots + 1> AmountIds = {{
        {1526, 1527}, {1534, 1535}, {1449, 1450}, {1522, 1523}, {1532, 1533}, {1453, 1454}, {1520, 1521},
        {1530, 1531}, {1441, 1442}, {1518, 1519}, {1528, 1529}, {1443, 1444}, {1451, 1452}, {1461, 1462},
        {1445, 1446}, {1447, 1448}, {1459, 1460}, {1457, 1458}, {1455, 1456}, {1524, 1525},
    }};
    static constexpr int DateId = 1104, DrawNumberId = 1127, SaveId = 1106, CloseId = 1075;
    static constexpr std::array<int, 6> NumberIds = {1105, 1081, 1085, 1088, 1094, 1096};
    static constexpr std::array<int, 2> BonusIds = {1710, 1066};

    // `editing` is the list position of the draw to change, or none for new draws. `beforeChange` runs
    // before the first change of the history; `saved` gets the position of each draw saved.
    CDrawEditorDlg(Workspace& ws, std::optional<std::size_t> editing, std::function<void()> beforeChange,
                   std::function<void(std::size_t)> saved, QWidget* parent = nullptr);

    // The control with the given number (a line edit or button), for tests and the focus rules.
    QWidget* Control(int id) const;
    QLineEdit* Edit(int id) const;
    // "&Save": true when the draw was stored.
    bool Save();

    // The note at a field whose typed value does not fit (empty when none shows) and that field.
    QString NoteText() const;
    QWidget* NoteField() const { return m_noteField; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildForm();
    void Fill(const DrawRecord& draw);
    void ClearFields();
    void Focus(QWidget* w);
    QWidget* FieldOf(EntryField field) const;
    void ReformatAmount(QLineEdit* edit, bool winnings);
    // On leaving a field: the date in its expected form, and a note when the typed value does not fit.
    void CheckTyped(QLineEdit* edit);
    void ShowNote(QWidget* field, const QString& text);
    void HideNote();

    Workspace& m_ws;
    std::optional<std::size_t> m_editing;
    std::function<void()> m_beforeChange;
    std::function<void(std::size_t)> m_saved;

    QLineEdit* m_date = nullptr;
    QLineEdit* m_drawNumber = nullptr;
    std::array<QLineEdit*, 6> m_numbers{};
    std::array<QLineEdit*, 2> m_bonus{};
    std::array<std::array<QLineEdit*, 2>, DrawRecord::TierSlots + 1> m_amounts{};  // null where no field
    QLabel* m_bonusLabel = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_close = nullptr;
    QLabel* m_note = nullptr;
    QWidget* m_noteField = nullptr;
};

}  // namespace tessor
