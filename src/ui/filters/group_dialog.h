#pragma once
// The group dialog: the groups of one category (0..21) to choose from, each with a check box and a strip
// of figures (expected and actual figures, the draws it last came up in, and markers for an overdue group
// and for a group of the last draw). Modeless; OK hands the choice to the filters window.

#include <QDialog>

#include <array>
#include <vector>

class QCheckBox;
class QFontMetrics;
class QLabel;
class QPushButton;

namespace tessor {

// What one row shows.
struct GroupRow {
    int group = 0;                   // as GroupOf numbers it
    QString label;                   // the check box text
    QString every;                   // expected "Every" text
    QString percent;                 // expected percentage text
    int count = 0;                   // occurrences among the draws in use
    QString interval;                // draws in use / count, "-" for none
    QString actual;                  // actual percentage
    std::array<int, 5> positions{};  // most recent first, 0 = none
    bool overdue = false;
    bool lastDraw = false;
};

// The painted strip beside a check box (and, with `heading`, the column heads above the strips).
class CGroupStrip final : public QWidget {
    Q_OBJECT
  public:
    explicit CGroupStrip(QWidget* parent = nullptr);
    void SetRow(const GroupRow& row);
    const GroupRow& Row() const { return m_row; }
    void SetHeading(bool heading);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The right edges of the texts, in average character widths from the strip's left edge.
    static constexpr int EveryAt = 7, PercentAt = 14, CountAt = 19, IntervalAt = 25, ActualAt = 32;
    static constexpr std::array<int, 5> PositionsAt = {36, 40, 44, 48, 52};
    static constexpr int HistoryHeadAt = 34;  // where "Draw History (all draws)" begins
    // The width these positions count in.
    static int Unit(const QFontMetrics& fm);

    // The right edges of the ten columns in pixels (five figures, five draw positions): each at least at
    // its place above and far enough from the one before to hold the widest figure of any row.
    using Columns = std::array<int, 10>;
    static Columns ColumnsFor(const std::vector<GroupRow>& rows, const QFontMetrics& fm);
    void SetColumns(const Columns& columns);
    const Columns& ColumnEdges() const { return m_columns; }
    // The texts of a row by column, as painted.
    static std::array<QString, 10> ColumnTexts(const GroupRow& row);

    // The two 8 x 11 markers.
    static void PaintOverdue(QPainter& p, const QPoint& at);
    static void PaintLastDraw(QPainter& p, const QPoint& at);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    GroupRow m_row;
    bool m_heading = false;
    Columns m_columns{};  // all 0 until the dialog sets them: the fixed places then
};

class CGroupDlg final : public QDialog {
    Q_OBJECT
  public:
    static constexpr int MaxBoxes = 11;

    CGroupDlg(int category, QWidget* parent = nullptr);

    int Category() const { return m_category; }
    // Fills the boxes and strips; boxes beyond the rows are hidden. editFilters shows "&Edit Filters".
    void SetContent(const QString& title, const std::vector<GroupRow>& rows, const std::vector<int>& selected,
                    bool lock, const QString& lastDraw, const QString& lastDate, bool editFilters);
    // New rows (after the user ranges were edited), keeping the choice of the groups that remain.
    void SetRows(const std::vector<GroupRow>& rows);

    // The groups of the checked boxes.
    std::vector<int> CheckedGroups() const;
    bool Locked() const;
    int VisibleBoxes() const { return int(m_rows.size()); }

    QCheckBox* Box(int i) const { return m_boxes[std::size_t(i)]; }
    CGroupStrip* Strip(int i) const { return m_strips[std::size_t(i)]; }
    QCheckBox* LockBox() const { return m_lock; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }
    QPushButton* EditFiltersButton() const { return m_edit; }
    QLabel* LastDrawText() const { return m_lastDraw; }
    QLabel* LastDateText() const { return m_lastDate; }

  signals:
    // OK: the groups chosen and "Lock".
    void Chosen(int category, const std::vector<int>& groups, bool lock);
    void EditFiltersRequested(int category);

  private:
    int m_category;
    std::vector<GroupRow> m_rows;
    std::array<QCheckBox*, MaxBoxes> m_boxes{};
    std::array<CGroupStrip*, MaxBoxes> m_strips{};
    CGroupStrip* m_headingStrip = nullptr;
    QCheckBox* m_lock = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_edit = nullptr;
    QLabel* m_lastDraw = nullptr;
    QLabel* m_lastDate = nullptr;
};

}  // namespace tessor
