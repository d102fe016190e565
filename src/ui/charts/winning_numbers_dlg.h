#pragma once
// "Winning Numbers": the bar chart of how often each number, the top pairs and the top triads came up in
// the last n draws (or how often each number occurs in a list of lines), and, in its editor templates,
// the picking of number sets, pair and triad sets, bankers and bonus balls. The editors work on a private
// copy of the filter set's number filters and hand it back only on OK.

#include <QDialog>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "build/line.h"
#include "filters/filter_config.h"
#include "lottery/workspace.h"
#include "stats/winning_numbers.h"
#include "stats/winning_sets.h"
#include "ui/charts/bar_chart.h"

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace tessor {

struct WizardHints;

class CWinningNumbersDlg final : public QDialog {
    Q_OBJECT
  public:
    // The dialog templates.
    enum Template : int { Viewer = 177, NumberSets = 306, Combos = 307, Bankers = 308, BonusBalls = 338 };
    // Control identifiers of the buttons.
    enum Control : int {
        OkId = 1,
        CancelId = 2,
        CloseId = 3,
        PrintId = 1100,
        ZoomId = 1101,
        WinningSetsId = 1102,
        PreviousSetId = 1103,
        NextSetId = 1104,
        LockId = 1105,
        AddLinesId = 1106,
        Set1Id = 1107,
        Set2Id = 1108,
        Set3Id = 1109,
        NewComboId = 1110,
        SaveImageId = 1111,
        CopySetsId = 1112,
    };

    struct Params {
        int templ = Viewer;
        ChartMode mode = ChartMode::Numbers;
        FilterConfig filter;  // the filter data edited (a copy); unused by the viewer
        int firstSet = 1;     // the number set or pair/triad set shown first, from 1
        // Counting numbers in a list of lines instead of past draws.
        bool lineSet = false;
        std::vector<Line> lines;
        std::string listName;
        const WizardHints* hints = nullptr;  // the quick start wizard's hints, in a band at the top
    };

    CWinningNumbersDlg(const Workspace& ws, Params params, WinningSetCache& cache, QWidget* parent = nullptr);

    // OK hands the edited filter data here; the dialog then closes.
    void SetWriteBack(std::function<void(const FilterConfig&)> writeBack) {
        m_writeBack = std::move(writeBack);
    }
    // "Copy" of the number sets editor: puts the text on the clipboard.
    void SetCopySets(std::function<void(const std::vector<NumberSet>&)> copy) {
        m_copySets = std::move(copy);
    }

    // "&Print" of the viewer hands the chart mode and RenderChart here; without it the button stays disabled.
    using ChartPrinter = std::function<void(QWidget*, int, std::function<void(QPainter&, const QRect&)>)>;
    void SetPrint(ChartPrinter print);
    // Paints the chart with its caption and legend into `area` (the printing of the chart reuses it).
    void RenderChart(QPainter& painter, const QRect& area) const;
    // Saves the chart as a picture: SVG for a ".svg" name, PNG otherwise. False when it could not be written.
    bool SaveImage(const QString& path, const QSize& size) const;
    // "Save &Image...": the name typed and the file type chosen in the file dialog. A name ending in a
    // picture type's extension keeps it; any other gets the chosen type and its extension. Returns the file
    // written, empty (after the message) when it could not be.
    QString SaveImageAs(const QString& typed, const QString& chosenFilter);

    // ---- what the dialog shows, for the tests ----
    int Templ() const { return m_p.templ; }
    ChartMode Mode() const { return m_mode; }
    int DrawCount() const { return m_n; }
    int Ball() const { return m_ball; }
    bool Zoomed() const { return m_zoomed; }
    const ChartCounts& Counts() const { return m_counts; }
    const FilterConfig& Edited() const { return m_p.filter; }
    int ShownSet() const { return m_set + 1; }
    // The number (or first number) under each bar.
    std::vector<std::array<std::int32_t, 3>> BarNumbers() const;
    CBarChart* Chart() const { return m_chart; }
    QAbstractButton* Button(int id) const;
    QRadioButton* ModeButton(ChartMode mode) const;
    QPushButton* LegendButton(int recencyClass) const { return m_legend[std::size_t(recencyClass)]; }
    QComboBox* DrawRangeList() const { return m_drawRange; }
    QComboBox* BallList() const { return m_ballList; }
    QSpinBox* MaxSpin() const { return m_maxSpin; }
    QSpinBox* MinSpin() const { return m_minSpin; }
    QLineEdit* SetField() const { return m_setField; }
    QLabel* StatusLine() const { return m_status; }
    QLabel* InfoLine() const { return m_info; }

    // The effects of the controls, as a click would have them.
    void ToggleBar(int index);
    void ChooseDrawCount(int n);
    void ChooseMode(ChartMode mode);
    void ChooseBall(int ball);
    void ShowSet(int set);  // from 1
    void ToggleZoom();
    void ApplyLegendButton(int recencyClass, bool on);
    void RunWinningSets();
    void AddCombo();
    void AcceptEdits();

  private:
    void CreateControls();
    QWidget* CreateSideColumn();
    void Recount();
    void Refresh();
    void RefreshSetControls();
    void UpdateZoom(const std::vector<int>& counts);
    void UpdateCaption();
    void UpdateStatus();
    void ShowInfo(int bar);
    ChartData MakeData() const;
    bool IsEditor() const { return m_p.templ != Viewer; }
    bool BarSelected(int index) const;
    void SetBarSelected(int index, bool on);
    void TakeBounds(const QSpinBox* changed);
    NumberSet& ShownNumberSet();
    int ComboSize() const { return m_mode == ChartMode::Triads ? 3 : 2; }
    std::vector<TupleStat> ChartedTuples() const;
    std::vector<int> ChosenNumbers() const;
    int CoveredDraws() const;

    const Workspace& m_ws;
    Params m_p;
    WinningSetCache& m_cache;
    std::function<void(const FilterConfig&)> m_writeBack;
    std::function<void(const std::vector<NumberSet>&)> m_copySets;
    ChartPrinter m_print;

    ChartMode m_mode = ChartMode::Numbers;
    int m_n = 0;
    int m_ball = 0;
    bool m_zoomed = false;
    int m_set = 0;  // the shown set, from 0
    ChartCounts m_counts;
    std::vector<TupleStat> m_pairs, m_triads;  // the top 28 over the dialog's n
    std::array<std::uint8_t, 101> m_picked{};  // bankers or bonus values picked
    bool m_updating = false;

    CBarChart* m_chart = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_info = nullptr;
    QComboBox* m_drawRange = nullptr;
    QComboBox* m_ballList = nullptr;
    QSpinBox* m_maxSpin = nullptr;
    QSpinBox* m_minSpin = nullptr;
    QLineEdit* m_setField = nullptr;
    std::map<int, QAbstractButton*> m_buttons;
    std::map<ChartMode, QRadioButton*> m_modeButtons;
    std::array<QPushButton*, 6> m_legend{};
};

}  // namespace tessor
