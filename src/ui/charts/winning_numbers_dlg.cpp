/*
 * Charts how often each number, pair or triad came up, either over the last n draws or over a list
 * of lines, with each bar coloured by a recency class; in its editor templates, clicking bars
 * builds number sets, pair or triad filters, bankers or a bonus choice. The constructor fixes the
 * mode from the template, sets default bounds and n, builds the controls, then runs Recount (the
 * statistics), RefreshSetControls (the bound spin boxes) and Refresh (chart data, zoom, caption,
 * status). Bar clicks and legend switches go through SetBarSelected, which edits m_p.filter or
 * m_picked and then refreshes. AcceptEdits checks and tidies the edits, hands them to m_writeBack
 * and closes. m_updating stops the dialog's own control updates from being written back, and
 * m_cache keeps winning-set results for one n and one pair of bounds.
 */
#include "ui/charts/winning_numbers_dlg.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QSvgGenerator>
#include <QVBoxLayout>

#include <algorithm>

#include "filters/messages.h"
#include "lottery/draw_history.h"
#include "lottery/messages.h"
#include "stats/chart_edits.h"
#include "stats/draw_signature.h"
#include "stats/messages.h"
#include "ui/charts/add_combo_dlg.h"
#include "ui/charts/charts_strings.h"
#include "ui/charts/winning_sets_dlg.h"
#include "ui/charts/winning_sets_progress_dlg.h"
#include "ui/common/hint_band.h"

namespace tessor {

namespace {

// Converts the std::string texts from the chart string helpers for Qt widgets.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Shows the wait cursor for the lifetime of the guard.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // Copying is deleted so that each override cursor is restored exactly once.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// A 14 by 14 icon of a recency colour: the front colour fills it, the top colour covers the top 4
// rows, and a black 1-pixel border is drawn around the edge.
QIcon Swatch(const BarColours& c) {
    QPixmap pm(14, 14);
    pm.fill(QColor(c.front.r, c.front.g, c.front.b));
    QPainter p(&pm);
    p.fillRect(0, 0, 14, 4, QColor(c.top.r, c.top.g, c.top.b));
    p.setPen(Qt::black);
    p.drawRect(0, 0, 13, 13);
    return QIcon(pm);
}

// Entry i of a filter as three numbers; a pair gets 0 as its third, so pairs and triads can be
// compared in one array shape.
std::array<std::int32_t, 3> ComboAt(const PairFilter& f, int i) {
    return {f.first[std::size_t(i)], f.second[std::size_t(i)], 0};
}
std::array<std::int32_t, 3> ComboAt(const TriadFilter& f, int i) {
    return {f.first[std::size_t(i)], f.second[std::size_t(i)], f.third[std::size_t(i)]};
}

// Removes entry i of a pair or triad list, closing the gap so the list still ends at the first 0.
template <class Filter>
void RemoveComboAt(Filter& f, int i) {
    // Precondition: 0 <= i < Count(). Example: first = {4, 9, 12, 0}, Count 3, i = 0: the loop
    // shifts this to {9, 12, 12}, then the old last slot is zeroed, giving {9, 12, 0}.
    const int count = f.Count();
    for (int j = i; j + 1 < count; ++j) {
        f.first[std::size_t(j)] = f.first[std::size_t(j + 1)];
        f.second[std::size_t(j)] = f.second[std::size_t(j + 1)];
        if constexpr (Filter::Size == 3) f.third[std::size_t(j)] = f.third[std::size_t(j + 1)];
    }
    f.first[std::size_t(count - 1)] = 0;
    f.second[std::size_t(count - 1)] = 0;
    if constexpr (Filter::Size == 3) f.third[std::size_t(count - 1)] = 0;
}

// Index of the first entry holding the same numbers in any order, or -1 when none does. Both sides
// are sorted in full, so the pair {17, 5, 0} becomes {0, 5, 17} and matches a stored {5, 17, 0}.
template <class Filter>
int FindCombo(const Filter& f, const std::array<std::int32_t, 3>& combo) {
    auto sorted = [](std::array<std::int32_t, 3> c) {
        std::sort(c.begin(), c.end());
        return c;
    };
    const auto wanted = sorted(combo);
    for (int i = 0; i < f.Count(); ++i)
        if (sorted(ComboAt(f, i)) == wanted) return i;
    return -1;
}

// The bounds a new set starts with: every line passes them.
void DefaultBounds(std::int32_t& maxCount, std::int32_t& minCount, int most) {
    // Both bounds at 0 count as unset; set bounds are left alone. For a 6-number game, a pair list
    // gets 15..1 and a triad list gets 20..1.
    if (maxCount == 0 && minCount == 0) {
        maxCount = most;
        minCount = 1;
    }
}

}  // namespace

CWinningNumbersDlg::CWinningNumbersDlg(const Workspace& ws, Params params, WinningSetCache& cache,
                                       QWidget* parent)
    : QDialog(parent), m_ws(ws), m_p(std::move(params)), m_cache(cache), m_mode(m_p.mode) {
    // Qt deletes the dialog once it is closed, so the caller must not keep using the pointer after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);
    const LotteryDef& def = m_ws.Def();
    const int k = def.NumbersDrawn;
    // The template fixes the mode: bonus balls chart bonus numbers, number sets chart numbers, and
    // combos keep triads only when asked for them, otherwise pairs. The viewer and bankers keep
    // the mode from the parameters.
    if (m_p.templ == BonusBalls) m_mode = ChartMode::Bonus;
    if (m_p.templ == NumberSets) m_mode = ChartMode::Numbers;
    if (m_p.templ == Combos && m_mode != ChartMode::Triads) m_mode = ChartMode::Pairs;

    // The editors' starting picks.
    FilterConfig& f = m_p.filter;
    if (m_p.templ == NumberSets) {
        // The number set editor always has at least one set to show. firstSet is 1-based and is
        // clamped into range, so firstSet 5 with 3 sets gives m_set 2.
        if (f.numberSets.empty()) f.numberSets.emplace_back();
        m_set = std::clamp(m_p.firstSet - 1, 0, static_cast<int>(f.numberSets.size()) - 1);
        for (NumberSet& s : f.numberSets) {
            // Only sets with no members get default bounds, and then only if those bounds are
            // unset.
            if (s.MemberCount(def.HighestNumber) == 0) DefaultBounds(s.maxCount, s.minCount, k);
        }
    } else if (m_p.templ == Combos) {
        // Combos have a fixed count of slots, so the clamp is against MaxComboFilters and not
        // against the lists.
        m_set = std::clamp(m_p.firstSet - 1, 0, MaxComboFilters - 1);
        for (auto& pf : f.pairFilters)
            if (pf.Count() == 0) DefaultBounds(pf.maxCount, pf.minCount, k * (k - 1) / 2);
        for (auto& tf : f.triadFilters)
            if (tf.Count() == 0) DefaultBounds(tf.maxCount, tf.minCount, k * (k - 1) * (k - 2) / 6);
    } else if (m_p.templ == Bankers) {
        // m_picked is indexed by the number itself, from 1 to 100; slot 0 is unused.
        for (int v = 1; v <= 100; ++v) m_picked[std::size_t(v)] = f.bankerFlags[std::size_t(v)] ? 1 : 0;
    } else if (m_p.templ == BonusBalls) {
        // Stored bonus values outside 1..100 are skipped.
        for (int v : f.bonusChoice)
            if (v >= 1 && v <= 100) m_picked[std::size_t(v)] = 1;
    }

    // For a line set, n is the number of lines; otherwise it is the draws in use, clamped to the
    // draws the history holds.
    m_n = m_p.lineSet ? static_cast<int>(m_p.lines.size())
                      : std::clamp(m_ws.DrawsInUse(), 0, static_cast<int>(m_ws.History().Count()));
    // A number set editor opens on the ball position of the set shown.
    if (m_p.templ == NumberSets) m_ball = ShownNumberSet().ballPosition;
    // The controls must exist before RefreshSetControls and Refresh, which write into the spin
    // boxes, the chart and the labels.
    CreateControls();
    Recount();
    RefreshSetControls();
    Refresh();
    // Wide enough for a readable bar per number, within the screen.
    QSize size = sizeHint().expandedTo(QSize(960, 600));
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize());
    resize(size);
}

// ---- controls ----

void CWinningNumbersDlg::CreateControls() {
    // From top to bottom: the hint band, the status line, and then a row holding the chart, legend
    // and info line on the left and the side column on the right.
    auto* main = new QVBoxLayout(this);
    main->addWidget(new CHintBand(m_p.hints, this));
    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    m_status->setFrameShape(QFrame::StyledPanel);
    // Room for two lines, so a status line that wraps does not change the layout.
    m_status->setMinimumHeight(2 * fontMetrics().lineSpacing() + 6);
    main->addWidget(m_status);

    auto* row = new QHBoxLayout;
    main->addLayout(row, 1);
    auto* left = new QVBoxLayout;
    row->addLayout(left, 1);
    m_chart = new CBarChart(this);
    // Bars can be clicked only in the editors; the viewer only shows them.
    m_chart->SetPickable(IsEditor());
    left->addWidget(m_chart, 1);
    // Hovering fills the info line with the bar's details; clicking toggles the bar's selection.
    connect(m_chart, &CBarChart::BarHovered, this, &CWinningNumbersDlg::ShowInfo);
    connect(m_chart, &CBarChart::BarClicked, this, &CWinningNumbersDlg::ToggleBar);

    // The six legend buttons: switches in the editors, plain keys in the viewer.
    auto* legend = new QGridLayout;
    // Six recency classes in two rows of three: row c / 3, column c % 3, so class 4 goes to row 1,
    // column 1.
    for (int c = 0; c < 6; ++c) {
        auto* b =
            new QPushButton(Swatch(RecencyColours[std::size_t(c)]), Q(LegendText(c, m_ws.Derived())), this);
        b->setCheckable(IsEditor());
        b->setFocusPolicy(IsEditor() ? Qt::TabFocus : Qt::NoFocus);
        b->setStyleSheet(QStringLiteral("text-align: left; padding: 2px 6px;"));
        // In the editors, each legend button selects or deselects every bar of its recency class.
        if (IsEditor())
            connect(b, &QPushButton::clicked, this, [this, c](bool on) { ApplyLegendButton(c, on); });
        m_legend[std::size_t(c)] = b;
        legend->addWidget(b, c / 3, c % 3);
    }
    left->addLayout(legend);
    m_info = new QLabel(this);
    m_info->setWordWrap(true);
    m_info->setFrameShape(QFrame::StyledPanel);
    m_info->setMinimumHeight(2 * fontMetrics().lineSpacing() + 6);
    m_info->setTextInteractionFlags(Qt::TextSelectableByMouse);
    left->addWidget(m_info);

    row->addWidget(CreateSideColumn());
}

QWidget* CWinningNumbersDlg::CreateSideColumn() {
    auto* side = new QWidget(this);
    auto* col = new QVBoxLayout(side);
    col->setContentsMargins(0, 0, 0, 0);
    // Each side button is stored in m_buttons under its id, so Button(id) can find it later; the
    // button is returned so it can be connected.
    auto button = [&](int id, const char* text) {
        auto* b = new QPushButton(str::Tr(text), side);
        m_buttons[id] = b;
        col->addWidget(b);
        return b;
    };
    auto label = [&](const char* text) {
        auto* l = new QLabel(str::Tr(text), side);
        l->setWordWrap(true);
        col->addWidget(l);
        return l;
    };
    const LotteryDef& def = m_ws.Def();
    const bool viewer = !IsEditor();

    if (viewer) {
        // In the viewer, Close rejects the dialog; there is nothing to keep.
        connect(button(CloseId, str::ChartClose), &QPushButton::clicked, this, &QDialog::reject);
        // Printing belongs to the print feature, which hands its entry in with SetPrint.
        auto* print = button(PrintId, str::ChartPrint);
        // Stays disabled until SetPrint supplies a print callback.
        print->setEnabled(false);
        // The print callback gets the dialog, the mode as an int and a function that draws the
        // chart into a given rectangle.
        connect(print, &QPushButton::clicked, this, [this] {
            if (m_print)
                m_print(this, static_cast<int>(m_mode),
                        [this](QPainter& painter, const QRect& area) { RenderChart(painter, area); });
        });
    } else {
        // OK is the default button; AcceptEdits may refuse to close when a check fails.
        auto* ok = button(OkId, str::ChartOk);
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, &CWinningNumbersDlg::AcceptEdits);
        connect(button(CancelId, str::ChartCancel), &QPushButton::clicked, this, &QDialog::reject);
    }
    connect(button(ZoomId, msg::ZoomButton), &QPushButton::clicked, this, &CWinningNumbersDlg::ToggleZoom);
    connect(button(SaveImageId, str::ChartSaveImage), &QPushButton::clicked, this, [this] {
        QString filter;
        // The file name is empty when the user cancels. The chosen filter is passed on so that a
        // suffix can be added when none was typed.
        const QString path = QFileDialog::getSaveFileName(this, str::Tr(str::ChartSaveImageTitle), QString(),
                                                          str::Tr(str::ChartImageFilter), &filter);
        if (!path.isEmpty()) SaveImageAs(path, filter);
    });

    // Mode radio buttons are shown only in the viewer and the bankers editor; every other editor
    // has a fixed mode.
    if (viewer || m_p.templ == Bankers) {
        auto* group = new QButtonGroup(side);
        const std::pair<ChartMode, const char*> modes[] = {
            {ChartMode::Numbers, str::ChartNumbers},
            {ChartMode::Pairs, viewer ? str::ChartPairsViewer : str::ChartPairsBankers},
            {ChartMode::Triads, str::ChartTriads}};
        for (const auto& [mode, text] : modes) {
            auto* r = new QRadioButton(str::Tr(text), side);
            group->addButton(r);
            m_modeButtons[mode] = r;
            col->addWidget(r);
            r->setChecked(mode == m_mode);
            // Pairs and triads are counted over past draws only.
            r->setEnabled(!m_p.lineSet || mode == ChartMode::Numbers);
            // The structured binding is copied into the lambda under its own name; each button
            // switches the mode only when it becomes checked.
            connect(r, &QRadioButton::toggled, this, [this, mode = mode](bool on) {
                if (on) ChooseMode(mode);
            });
        }
    }
    if (m_p.templ == Bankers) label(str::ChartUpToFiveBankers);
    if (m_p.templ == BonusBalls) label(str::ChartBonusExplanation);

    if (m_p.templ == NumberSets) {
        connect(button(WinningSetsId, str::ChartWinningSets), &QPushButton::clicked, this,
                &CWinningNumbersDlg::RunWinningSets);
        // ShowSet takes a 1-based number while m_set is 0-based, so ShowSet(m_set) goes to the
        // previous set and ShowSet(m_set + 2) to the next. With m_set 2, set 3 is shown, Previous
        // asks for 2 and Next for 4.
        connect(button(PreviousSetId, str::ChartPreviousSet), &QPushButton::clicked, this,
                [this] { ShowSet(m_set); });
        connect(button(NextSetId, str::ChartNextSet), &QPushButton::clicked, this,
                [this] { ShowSet(m_set + 2); });
        auto* lock = new QCheckBox(str::Tr(str::ChartLock), side);
        m_buttons[LockId] = lock;
        col->addWidget(lock);
        // m_updating is set while RefreshSetControls sets this box, so showing a set's lock does
        // not write back into it.
        connect(lock, &QCheckBox::toggled, this, [this](bool on) {
            if (!m_updating) ShownNumberSet().locked = on ? 1 : 0;
        });
        // Shown, and never available: lines are added from the filters window.
        button(AddLinesId, str::ChartAddLines)->setEnabled(false);
        auto* setRow = new QHBoxLayout;
        setRow->addWidget(new QLabel(str::Tr(str::ChartSet), side));
        // Read-only; it shows the 1-based number of the set, and its width fits five digits.
        m_setField = new QLineEdit(side);
        m_setField->setReadOnly(true);
        m_setField->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
        setRow->addWidget(m_setField);
        setRow->addStretch();
        col->addLayout(setRow);
        // The sets as hot number sets text, for the clipboard.
        connect(button(CopySetsId, str::ChartCopySets), &QPushButton::clicked, this, [this] {
            // Nothing happens when no copy callback was set.
            if (m_copySets) m_copySets(m_p.filter.numberSets);
        });
    }
    if (m_p.templ == Combos) {
        auto* group = new QButtonGroup(side);
        // Only one set button is checked at a time. RefreshSetControls checks Set1Id + m_set, so
        // the three ids must be consecutive.
        group->setExclusive(true);
        int i = 0;
        for (auto [id, text] : {std::pair{Set1Id, str::ChartSet1}, std::pair{Set2Id, str::ChartSet2},
                                std::pair{Set3Id, str::ChartSet3}}) {
            auto* b = button(id, text);
            b->setCheckable(true);
            group->addButton(b);
            // i is captured by value, so the buttons ask for sets 1, 2 and 3.
            connect(b, &QPushButton::clicked, this, [this, i] { ShowSet(i + 1); });
            ++i;
        }
        // The button text is chosen once. A combo editor's mode never changes afterwards, because
        // ChooseMode returns early for Combos.
        connect(button(NewComboId, m_mode == ChartMode::Triads ? str::ChartNewTriad : str::ChartNewPair),
                &QPushButton::clicked, this, &CWinningNumbersDlg::AddCombo);
    }
    if (m_p.templ == NumberSets || m_p.templ == Combos) {
        label(str::ChartIncludeNoMore);
        m_maxSpin = new QSpinBox(side);
        col->addWidget(m_maxSpin);
        label(str::ChartAndAtLeast);
        m_minSpin = new QSpinBox(side);
        col->addWidget(m_minSpin);
        const int k = def.NumbersDrawn;
        // The most that can match in one draw: k numbers for a number set, k(k-1)/2 pairs,
        // k(k-1)(k-2)/6 triads. For k = 6 the limits are 6, 15 and 20. Both ranges start at 0.
        const int most = m_p.templ == NumberSets      ? k
                         : m_mode == ChartMode::Pairs ? k * (k - 1) / 2
                                                      : k * (k - 1) * (k - 2) / 6;
        m_maxSpin->setRange(0, most);
        m_minSpin->setRange(0, most);
        // Both boxes go through TakeBounds, which is told which box changed so it knows which one
        // to adjust.
        connect(m_maxSpin, &QSpinBox::valueChanged, this, [this] { TakeBounds(m_maxSpin); });
        connect(m_minSpin, &QSpinBox::valueChanged, this, [this] { TakeBounds(m_minSpin); });
    }

    // Entry 0 of the ball list is the overall count; entry b uses ball position b (see MakeData).
    // It is enabled only in Numbers mode.
    if (viewer || m_p.templ == NumberSets) {
        label(viewer ? str::ChartStatisticsForBall : str::ChartApplyToBall);
        m_ballList = new QComboBox(side);
        for (const std::string& e : BallEntries(def.NumbersDrawn, IsEditor())) m_ballList->addItem(Q(e));
        m_ballList->setCurrentIndex(std::clamp(m_ball, 0, m_ballList->count() - 1));
        m_ballList->setEnabled(m_mode == ChartMode::Numbers);
        col->addWidget(m_ballList);
        // activated fires only on a user's choice, so the dialog's own setCurrentIndex calls do
        // not call ChooseBall again.
        connect(m_ballList, &QComboBox::activated, this, [this](int index) { ChooseBall(index); });
    }

    auto* rangeLabel = label(str::ChartDrawRange);
    m_drawRange = new QComboBox(side);
    // Entry i stands for the last i + 1 draws, so m_n selects entry m_n - 1. With m_n 0 the index
    // is -1, which leaves nothing selected.
    for (const std::string& e : DrawRangeEntries(static_cast<int>(m_ws.History().Count())))
        m_drawRange->addItem(Q(e));
    m_drawRange->setEnabled(m_drawRange->count() > 0);
    m_drawRange->setCurrentIndex(m_n - 1);
    col->addWidget(m_drawRange);
    connect(m_drawRange, &QComboBox::activated, this, [this](int index) { ChooseDrawCount(index + 1); });
    // A line set's n is its line count and is not a draw range, so the choice is hidden.
    if (m_p.lineSet) {
        rangeLabel->hide();
        m_drawRange->hide();
    }
    col->addStretch();
    return side;
}

// Returns null for an id whose control this template did not create; for example, an editor has no
// PrintId.
QAbstractButton* CWinningNumbersDlg::Button(int id) const {
    auto it = m_buttons.find(id);
    return it == m_buttons.end() ? nullptr : it->second;
}

// Returns null for a mode that has no radio button.
QRadioButton* CWinningNumbersDlg::ModeButton(ChartMode mode) const {
    auto it = m_modeButtons.find(mode);
    return it == m_modeButtons.end() ? nullptr : it->second;
}

// ---- counts and bars ----

void CWinningNumbersDlg::Recount() {
    // The counting may take a while, so the wait cursor stays up until the function returns.
    WaitCursor wait;
    const LotteryDef& def = m_ws.Def();
    // For line sets, only number counts are made, from the first six numbers of each line. m_pairs
    // and m_triads are not filled, which is why pair and triad modes are disabled for line sets.
    if (m_p.lineSet) {
        std::vector<std::array<std::uint8_t, 6>> lines;
        lines.reserve(m_p.lines.size());
        for (const Line& line : m_p.lines) {
            std::array<std::uint8_t, 6> numbers{};
            for (int i = 0; i < 6; ++i) numbers[std::size_t(i)] = line[i];
            lines.push_back(numbers);
        }
        m_counts = ComputeLineSetCounts(def, m_ws.History(), lines);
        return;
    }
    // Counts per number and per ball over the last m_n draws, plus the charted pairs and triads of
    // those draws.
    m_counts = ComputeChartCounts(def, m_ws.History(), m_n);
    m_pairs = ChartTuples(def, m_ws.History(), m_n, 2);
    m_triads = ChartTuples(def, m_ws.History(), m_n, 3);
}

// Copies the top tuples for the current mode. In the combo editor, each entry of the shown set
// that is missing from the copy is added, so every listed pair or triad has a bar. The result is
// rebuilt on each call.
std::vector<TupleStat> CWinningNumbersDlg::ChartedTuples() const {
    std::vector<TupleStat> tuples = m_mode == ChartMode::Triads ? m_triads : m_pairs;
    if (m_p.templ != Combos) return tuples;
    // The set's own pairs (triads) are charted too, also when they are not among the top ones.
    auto add = [&](const auto& filter) {
        for (int i = 0; i < filter.Count(); ++i) {
            auto combo = ComboAt(filter, i);
            // Only the first ComboSize numbers are sorted, so a pair keeps its trailing 0 last:
            // {17, 5, 0} becomes {5, 17, 0}.
            std::sort(combo.begin(), combo.begin() + ComboSize());
            const bool shown = std::any_of(tuples.begin(), tuples.end(), [&](const TupleStat& t) {
                auto n = t.numbers;
                std::sort(n.begin(), n.begin() + ComboSize());
                return n == combo;
            });
            // Missing entries are added at the end, so the indexes of the top tuples' bars do not
            // move.
            if (!shown) tuples.push_back(ChartTupleOf(m_ws.History(), m_n, m_ws.Def().NumbersDrawn, combo));
        }
    };
    if (m_mode == ChartMode::Triads)
        add(m_p.filter.triadFilters[std::size_t(m_set)]);
    else
        add(m_p.filter.pairFilters[std::size_t(m_set)]);
    return tuples;
}

// One entry per bar, in bar order: a tuple's numbers, or {v, 0, 0} for each number from 1 up to
// the highest number or bonus number, never past 100.
std::vector<std::array<std::int32_t, 3>> CWinningNumbersDlg::BarNumbers() const {
    std::vector<std::array<std::int32_t, 3>> bars;
    if (m_mode == ChartMode::Pairs || m_mode == ChartMode::Triads) {
        for (const TupleStat& t : ChartedTuples()) bars.push_back(t.numbers);
        return bars;
    }
    const int count = m_mode == ChartMode::Bonus ? m_ws.Def().MaxBonusNumber() : m_ws.Def().HighestNumber;
    for (int v = 1; v <= std::min(count, 100); ++v) bars.push_back({v, 0, 0});
    return bars;
}

ChartData CWinningNumbersDlg::MakeData() const {
    ChartData data;
    const LotteryDef& def = m_ws.Def();
    const DerivedValues& t = m_ws.Derived();
    data.zoomed = m_zoomed;
    // The minimum is shown except for a single ball in Numbers mode.
    data.showMin = m_ball == 0 || m_mode != ChartMode::Numbers;
    if (m_mode == ChartMode::Pairs || m_mode == ChartMode::Triads) {
        const auto tuples = ChartedTuples();
        for (std::size_t i = 0; i < tuples.size(); ++i) {
            ChartBar bar;
            bar.count = tuples[i].count;
            // The colour comes from RecencyClass applied to history.First() and the derived
            // values.
            bar.colourClass = RecencyClass(tuples[i].history.First(), t);
            bar.selected = BarSelected(static_cast<int>(i));
            // Each bar is named by its numbers: "12-34", "5-17-40".
            QStringList numbers;
            for (int v : tuples[i].numbers)
                if (v > 0) numbers << QString::number(v);
            bar.label = numbers.join(QLatin1Char('-'));
            data.bars.push_back(bar);
        }
        return data;
    }
    const bool bonus = m_mode == ChartMode::Bonus;
    // Capped at 100, to match the 1..100 range used by m_picked and the counts.
    const int count = std::min(bonus ? def.MaxBonusNumber() : def.HighestNumber, 100);
    for (int v = 1; v <= count; ++v) {
        // The statistic is the bonus count, the count at the chosen ball position, or the overall
        // count.
        const NumberStat& s = bonus        ? m_counts.bonus[std::size_t(v)]
                              : m_ball > 0 ? m_counts.ball[std::size_t(m_ball - 1)][std::size_t(v)]
                                           : m_counts.numbers[std::size_t(v)];
        ChartBar bar;
        bar.count = s.count;
        bar.colourClass = RecencyClass(s.history.First(), t);
        bar.selected = BarSelected(v - 1);
        // Only even numbers carry a label, so 1..49 shows 2, 4, .. 48. With no draws, every box is
        // labelled.
        if (v % 2 == 0 || m_n == 0) bar.label = QString::number(v);  // boxes to pick carry every number
        data.bars.push_back(bar);
        // At a single ball, each bar has its own expected count.
        if (m_ball > 0)
            data.expected.push_back(ExpectedNumberCount(def.HighestNumber, def.NumbersDrawn, m_n, v, m_ball));
    }
    // The bonus and overall charts have one expected count, shared by every bar and worked out
    // with number 1.
    if (bonus)
        data.expected = {ExpectedBonusCount(def.MaxBonusNumber(), m_n)};
    else if (m_ball == 0)
        data.expected = {ExpectedNumberCount(def.HighestNumber, def.NumbersDrawn, m_n, 1, 0)};
    return data;
}

// Rebuilds the chart data and then brings the zoom button, the new-pair button, the caption and
// the status line in line with it.
void CWinningNumbersDlg::Refresh() {
    // What the info line said belongs to the bars before.
    m_info->clear();
    ChartData data = MakeData();
    std::vector<int> counts;
    for (const ChartBar& b : data.bars) counts.push_back(b.count);
    // UpdateZoom may turn zoom off, so data.zoomed is set again from m_zoomed afterwards.
    UpdateZoom(counts);
    data.zoomed = m_zoomed;
    m_chart->SetData(std::move(data));
    if (m_p.templ == Combos) {
        const int listed = m_mode == ChartMode::Triads ? m_p.filter.triadFilters[std::size_t(m_set)].Count()
                                                       : m_p.filter.pairFilters[std::size_t(m_set)].Count();
        // A set can list at most MaxCombos pairs or triads.
        Button(NewComboId)->setEnabled(listed < MaxCombos);
    }
    UpdateCaption();
    UpdateStatus();
}

void CWinningNumbersDlg::UpdateZoom(const std::vector<int>& counts) {
    // When ZoomAvailable says no, zoom is turned off as well as its button being disabled.
    const bool available = ZoomAvailable(m_mode, counts);
    if (!available) m_zoomed = false;
    if (auto* zoom = Button(ZoomId)) {
        zoom->setEnabled(available);
        zoom->setText(str::Tr(m_zoomed ? msg::NormalButton : msg::ZoomButton));
        // A disabled button says why in its tip.
        const bool numbers = m_mode == ChartMode::Numbers || m_mode == ChartMode::Bonus;
        zoom->setToolTip(str::Tr(available ? str::ChartZoomTip
                                           : numbers ? str::ChartZoomFlat
                                                     : str::ChartZoomNumbersOnly));
    }
}

void CWinningNumbersDlg::UpdateCaption() {
    const int held = static_cast<int>(m_ws.History().Count());
    // A line set's caption names the list; the others name the mode, n and the draws held.
    setWindowTitle(Q(m_p.lineSet ? LineSetCaption(m_p.listName, m_n, m_zoomed)
                                 : ChartCaption(m_mode, m_zoomed, m_n, held)));
}

std::vector<int> CWinningNumbersDlg::ChosenNumbers() const {
    // The picked numbers in ascending order.
    std::vector<int> numbers;
    for (int v = 1; v <= 100; ++v)
        if (m_picked[std::size_t(v)]) numbers.push_back(v);
    return numbers;
}

// The number of draws among the last m_n that the editor's current choice covers.
int CWinningNumbersDlg::CoveredDraws() const {
    const LotteryDef& def = m_ws.Def();
    const DrawHistory& h = m_ws.History();
    switch (m_p.templ) {
        case NumberSets:
            return DrawsCoveredBySet(h, m_n, def.NumbersDrawn, m_p.filter.numberSets[std::size_t(m_set)]);
        case Combos:
            return m_mode == ChartMode::Triads
                       ? DrawsCoveredByTriads(h, m_n, def.NumbersDrawn,
                                              m_p.filter.triadFilters[std::size_t(m_set)])
                       : DrawsCoveredByPairs(h, m_n, def.NumbersDrawn,
                                             m_p.filter.pairFilters[std::size_t(m_set)]);
        case Bankers: {
            // A draw is covered when it holds every banker.
            NumberSet all;
            for (int v : ChosenNumbers()) all.members[std::size_t(v)] = 1;
            all.minCount = all.maxCount = static_cast<std::int32_t>(ChosenNumbers().size());
            return DrawsCoveredBySet(h, m_n, def.NumbersDrawn, all);
        }
        case BonusBalls: {
            int covered = 0;
            // Positions 1 .. min(m_n, draws held).
            for (int p = 1; p <= std::min(m_n, static_cast<int>(h.Count())); ++p) {
                const DrawRecord& d = h.At(std::size_t(p));
                bool hit = false;
                // At most two bonus balls are looked at; if any of them is picked, the draw counts
                // once, since hit is a bool added as 0 or 1.
                for (int b = 0; b < std::clamp(def.BonusBallsDrawn, 0, 2); ++b) {
                    const int v = d.bonus[std::size_t(b)];
                    hit = hit || (v >= 1 && v <= 100 && m_picked[std::size_t(v)]);
                }
                covered += hit;
            }
            return covered;
        }
        default:
            return 0;
    }
}

void CWinningNumbersDlg::UpdateStatus() {
    // The viewer shows its own status line and counts no selection.
    if (!IsEditor()) {
        m_status->setText(Q(ViewerStatusLine()));
        return;
    }
    int selected = 0;
    // A count of the selected bars; each of the four editor templates replaces it with its own
    // count just below.
    for (std::size_t i = 0; i < m_chart->Data().bars.size(); ++i)
        selected += BarSelected(static_cast<int>(i));
    // The combo editors count what the set lists, charted or not.
    if (m_p.templ == Combos)
        selected = m_mode == ChartMode::Triads ? m_p.filter.triadFilters[std::size_t(m_set)].Count()
                                               : m_p.filter.pairFilters[std::size_t(m_set)].Count();
    if (m_p.templ == NumberSets) selected = ShownNumberSet().MemberCount(m_ws.Def().HighestNumber);
    if (m_p.templ == Bankers || m_p.templ == BonusBalls) selected = static_cast<int>(ChosenNumbers().size());
    // Without draws there is nothing a choice covers: the line keeps explaining how to pick.
    if (selected == 0 || m_n == 0) {
        m_status->setText(Q(EditorStatusLine()));
        return;
    }
    // -1 means no line count is given; only a number set has SetPassCount lines to report.
    std::int64_t lines = -1;
    const LotteryDef& def = m_ws.Def();
    if (m_p.templ == NumberSets) lines = SetPassCount(ShownNumberSet(), def.HighestNumber, def.NumbersDrawn);
    // Combos report in their own mode; all other templates report as numbers.
    const ChartMode mode = m_p.templ == Combos ? m_mode : ChartMode::Numbers;
    m_status->setText(
        Q(CoverageStatusLine(def, mode, selected, CoveredDraws(), m_n, lines, m_ws.Derived().LineCount)));
}

void CWinningNumbersDlg::ShowInfo(int bar) {
    // A negative bar means the pointer left the bars.
    if (bar < 0) {
        m_info->clear();
        return;
    }
    const LotteryDef& def = m_ws.Def();
    if (m_mode == ChartMode::Pairs || m_mode == ChartMode::Triads) {
        const auto tuples = ChartedTuples();
        if (bar < static_cast<int>(tuples.size()))
            m_info->setText(Q(TupleInfoLine(tuples[std::size_t(bar)], ComboSize(), m_p.lineSet)));
        return;
    }
    // Bar 0 is number 1.
    const int v = bar + 1;
    if (v > 100) return;
    // Without draws there is nothing to say about a number.
    if (m_n == 0) {
        m_info->clear();
        return;
    }
    const bool bonus = m_mode == ChartMode::Bonus;
    const NumberStat& s = bonus        ? m_counts.bonus[std::size_t(v)]
                          : m_ball > 0 ? m_counts.ball[std::size_t(m_ball - 1)][std::size_t(v)]
                                       : m_counts.numbers[std::size_t(v)];
    // The same expected value that MakeData uses for this bar.
    const double expected = bonus ? ExpectedBonusCount(def.MaxBonusNumber(), m_n)
                                  : ExpectedNumberCount(def.HighestNumber, def.NumbersDrawn, m_n, v, m_ball);
    m_info->setText(Q(NumberInfoLine(v, s, expected, m_p.lineSet)));
}

// ---- picking ----

NumberSet& CWinningNumbersDlg::ShownNumberSet() {
    // Precondition: the number set template, with m_set inside numberSets. The constructor makes
    // sure there is at least one set.
    return m_p.filter.numberSets[std::size_t(m_set)];
}

bool CWinningNumbersDlg::BarSelected(int index) const {
    // Negative indexes are never selected.
    if (index < 0) return false;
    switch (m_p.templ) {
        case NumberSets:
            // Bar i is number i + 1 in the shown set.
            return index < 100 &&
                   m_p.filter.numberSets[std::size_t(m_set)].members[std::size_t(index + 1)] != 0;
        case Combos: {
            const auto tuples = ChartedTuples();
            if (index >= static_cast<int>(tuples.size())) return false;
            // Selected when the shown set lists the tuple, in any order.
            return m_mode == ChartMode::Triads ? FindCombo(m_p.filter.triadFilters[std::size_t(m_set)],
                                                           tuples[std::size_t(index)].numbers) >= 0
                                               : FindCombo(m_p.filter.pairFilters[std::size_t(m_set)],
                                                           tuples[std::size_t(index)].numbers) >= 0;
        }
        case Bankers:
        case BonusBalls: {
            // In pair or triad mode, a bar is selected when every one of its numbers is picked.
            // With bankers 5 and 12, bar 5-12 is selected but 5-30 is not.
            if (m_mode == ChartMode::Pairs || m_mode == ChartMode::Triads) {
                const auto tuples = ChartedTuples();
                if (index >= static_cast<int>(tuples.size())) return false;
                const auto& n = tuples[std::size_t(index)].numbers;
                for (int i = 0; i < ComboSize(); ++i)
                    if (n[std::size_t(i)] < 1 || n[std::size_t(i)] > 100 ||
                        !m_picked[std::size_t(n[std::size_t(i)])])
                        return false;
                return true;
            }
            return index < 100 && m_picked[std::size_t(index + 1)] != 0;
        }
        default:
            return false;
    }
}

void CWinningNumbersDlg::SetBarSelected(int index, bool on) {
    // Nothing happens in the viewer or when the bar is already in the wanted state, so callers may
    // ask for either state freely.
    if (!IsEditor() || index < 0 || BarSelected(index) == on) return;
    const LotteryDef& def = m_ws.Def();
    switch (m_p.templ) {
        case NumberSets: {
            NumberSet& set = ShownNumberSet();
            const int v = index + 1;
            // A number that SelectableAtBall rules out at the set's ball position beeps and stays
            // off.
            if (on && !SelectableAtBall(v, set.ballPosition, def.HighestNumber, def.NumbersDrawn)) {
                QApplication::beep();
                return;
            }
            set.members[std::size_t(v)] = on ? 1 : 0;
            // The set is told that it changed after each change of membership.
            set.Changed();
            break;
        }
        case Combos: {
            const auto tuples = ChartedTuples();
            if (index >= static_cast<int>(tuples.size())) return;
            const auto& n = tuples[std::size_t(index)].numbers;
            AddResult added{};
            if (m_mode == ChartMode::Triads) {
                TriadFilter& f = m_p.filter.triadFilters[std::size_t(m_set)];
                // AddTriad and AddPair may refuse; a refused add beeps below and changes nothing.
                if (on)
                    added = AddTriad(f, n[0], n[1], n[2]);
                else
                    RemoveComboAt(f, FindCombo(f, n));
            } else {
                PairFilter& f = m_p.filter.pairFilters[std::size_t(m_set)];
                if (on)
                    added = AddPair(f, n[0], n[1]);
                else
                    RemoveComboAt(f, FindCombo(f, n));
            }
            if (on && !added.added) {
                QApplication::beep();
                return;
            }
            break;
        }
        case Bankers: {
            std::vector<int> numbers;
            // In Numbers mode the bar is one number; in pair or triad mode the bar's numbers are
            // picked or dropped together.
            if (m_mode == ChartMode::Numbers) {
                numbers.push_back(index + 1);
            } else {
                const auto tuples = ChartedTuples();
                if (index >= static_cast<int>(tuples.size())) return;
                for (int i = 0; i < ComboSize(); ++i)
                    numbers.push_back(tuples[std::size_t(index)].numbers[std::size_t(i)]);
            }
            if (on) {
                // Counts the picks as they would be after this click. With 4 picked, a pair that
                // brings one new number makes 5 and is allowed; one that brings two new numbers
                // makes 6 and beeps.
                int total = static_cast<int>(ChosenNumbers().size());
                for (int v : numbers) total += !m_picked[std::size_t(v)];
                // "Select up to 5 bankers".
                if (total > 5) {
                    QApplication::beep();
                    return;
                }
            }
            // Dropping a pair clears both numbers, which also deselects other bars that hold them.
            for (int v : numbers)
                if (v >= 1 && v <= 100) m_picked[std::size_t(v)] = on ? 1 : 0;
            break;
        }
        case BonusBalls:
            // No limit is applied here; BonusChoiceFromSelection checks the choice in AcceptEdits.
            if (index < 100) m_picked[std::size_t(index + 1)] = on ? 1 : 0;
            break;
        default:
            return;
    }
    // Refresh clears the info line, so the clicked bar's details are shown again after it.
    Refresh();
    ShowInfo(index);
}

void CWinningNumbersDlg::ToggleBar(int index) {
    SetBarSelected(index, !BarSelected(index));
}

void CWinningNumbersDlg::ApplyLegendButton(int recencyClass, bool on) {
    // Works out each bar's legend class and selection, lets ApplyLegend rewrite the selection, and
    // then applies only the bars that differ, one at a time through SetBarSelected.
    if (!IsEditor() || recencyClass < 0 || recencyClass > 5) return;
    const DerivedValues& t = m_ws.Derived();
    std::vector<int> classes;
    std::vector<std::uint8_t> selected;
    const int bars = static_cast<int>(m_chart->Data().bars.size());
    const auto tuples = (m_mode == ChartMode::Pairs || m_mode == ChartMode::Triads)
                            ? ChartedTuples()
                            : std::vector<TupleStat>{};
    for (int i = 0; i < bars; ++i) {
        int first = 0;
        // A non-empty tuple list means pair or triad mode; otherwise the bars are numbers.
        if (!tuples.empty()) {
            first = tuples[std::size_t(i)].history.First();
        } else {
            const int v = i + 1;
            const NumberStat& s = m_mode == ChartMode::Bonus ? m_counts.bonus[std::size_t(v)]
                                  : m_ball > 0 ? m_counts.ball[std::size_t(m_ball - 1)][std::size_t(v)]
                                               : m_counts.numbers[std::size_t(v)];
            first = s.history.First();
        }
        classes.push_back(LegendClass(first, m_n, t));
        selected.push_back(BarSelected(i) ? 1 : 0);
    }
    const std::vector<std::uint8_t> before = selected;
    // SetBarSelected can refuse a bar (a banker past 5, a number not allowed at the ball), so
    // changed is worked out again from the bars' real states.
    bool changed = ApplyLegend(selected, classes, recencyClass, on);
    if (changed) {
        changed = false;
        for (int i = 0; i < bars; ++i) {
            if (selected[std::size_t(i)] == before[std::size_t(i)]) continue;
            SetBarSelected(i, selected[std::size_t(i)] != 0);
            changed = changed || BarSelected(i) != (before[std::size_t(i)] != 0);
        }
    }
    QPushButton* b = m_legend[std::size_t(recencyClass)];
    // A click that changes no bar leaves the switch off.
    if (!changed) b->setChecked(false);
    Refresh();
}

// ---- the other controls ----

void CWinningNumbersDlg::ChooseDrawCount(int n) {
    // A line set has no draw range, and n must lie between 1 and the draws held. The list is set
    // even when n is unchanged.
    if (m_p.lineSet || n < 1 || n > static_cast<int>(m_ws.History().Count())) return;
    m_drawRange->setCurrentIndex(n - 1);
    if (n == m_n) return;
    m_n = n;
    // The cached winning sets belong to the old n.
    m_cache.Discard();
    Recount();
    Refresh();
}

void CWinningNumbersDlg::ChooseMode(ChartMode mode) {
    // The mode changes only in the viewer and the bankers editor; every other editor template
    // keeps its own.
    if (mode == m_mode || m_p.templ == Combos || m_p.templ == NumberSets || m_p.templ == BonusBalls) return;
    // Line sets have number counts only.
    if (m_p.lineSet && mode != ChartMode::Numbers) return;
    m_mode = mode;
    if (auto* r = ModeButton(mode)) r->setChecked(true);
    // Ball positions apply to numbers only.
    if (m_ballList) m_ballList->setEnabled(mode == ChartMode::Numbers);
    Refresh();
}

void CWinningNumbersDlg::ChooseBall(int ball) {
    // 0 is the overall count and b is ball position b; an index outside the list is ignored.
    if (!m_ballList || ball < 0 || ball >= m_ballList->count()) return;
    m_ballList->setCurrentIndex(ball);
    m_ball = ball;
    if (m_p.templ == NumberSets) {
        NumberSet& set = ShownNumberSet();
        if (set.ballPosition != ball) {
            // The set is only marked changed when its ball position really changed.
            set.ballPosition = ball;
            set.Changed();
        }
        RefreshSetControls();
    }
    Refresh();
}

void CWinningNumbersDlg::ToggleZoom() {
    // Zoom cannot be turned on while the button is disabled, that is, while ZoomAvailable says no.
    if (!Button(ZoomId) || !Button(ZoomId)->isEnabled()) return;
    m_zoomed = !m_zoomed;
    Refresh();
}

// Takes a 1-based set number. Number sets grow on demand; combo slots are fixed.
void CWinningNumbersDlg::ShowSet(int set) {
    if (m_p.templ == NumberSets) {
        auto& sets = m_p.filter.numberSets;
        if (set < 1) return;
        // The old set is copied before the loop, because push_back can move the vector's elements.
        const NumberSet old = sets[std::size_t(m_set)];
        // Past the last set a new, empty one starts.
        while (set > static_cast<int>(sets.size())) {
            NumberSet fresh;
            DefaultBounds(fresh.maxCount, fresh.minCount, m_ws.Def().NumbersDrawn);
            sets.push_back(fresh);
        }
        m_set = set - 1;
        // The cached winning sets are dropped when the newly shown set's bounds differ from those
        // of the set shown before.
        if (sets[std::size_t(m_set)].maxCount != old.maxCount ||
            sets[std::size_t(m_set)].minCount != old.minCount)
            m_cache.Discard();
        // The ball list follows the shown set's ball position.
        m_ball = sets[std::size_t(m_set)].ballPosition;
        if (m_ballList) m_ballList->setCurrentIndex(std::clamp(m_ball, 0, m_ballList->count() - 1));
    } else if (m_p.templ == Combos) {
        // Only slots 1 .. MaxComboFilters exist.
        if (set < 1 || set > MaxComboFilters) return;
        m_set = set - 1;
    } else {
        return;
    }
    RefreshSetControls();
    Refresh();
}

void CWinningNumbersDlg::RefreshSetControls() {
    // The setValue and setChecked calls below emit signals; m_updating makes TakeBounds and the
    // lock handler ignore them.
    m_updating = true;
    if (m_p.templ == NumberSets) {
        const NumberSet& set = ShownNumberSet();
        m_setField->setText(QString::number(m_set + 1));
        Button(PreviousSetId)->setEnabled(m_set > 0);
        Button(LockId)->setChecked(set.locked != 0);
        // For a set tied to a ball position, the count bounds do not apply: the spin boxes are
        // emptied and disabled, and winning sets are off. Winning sets also need more than one
        // draw held.
        const bool byBall = set.ballPosition > 0;
        m_maxSpin->setEnabled(!byBall);
        m_minSpin->setEnabled(!byBall);
        Button(WinningSetsId)->setEnabled(!byBall && m_ws.History().Count() > 1);
        if (byBall) {
            m_maxSpin->clear();
            m_minSpin->clear();
        } else {
            m_maxSpin->setValue(set.maxCount);
            m_minSpin->setValue(set.minCount);
        }
    } else if (m_p.templ == Combos) {
        const bool triads = m_mode == ChartMode::Triads;
        const auto& pf = m_p.filter.pairFilters[std::size_t(m_set)];
        const auto& tf = m_p.filter.triadFilters[std::size_t(m_set)];
        // The set buttons' ids are consecutive from Set1Id.
        Button(Set1Id + m_set)->setChecked(true);
        m_maxSpin->setValue(triads ? tf.maxCount : pf.maxCount);
        m_minSpin->setValue(triads ? tf.minCount : pf.minCount);
        Button(NewComboId)->setEnabled((triads ? tf.Count() : pf.Count()) < MaxCombos);
    }
    m_updating = false;
}

void CWinningNumbersDlg::TakeBounds(const QSpinBox* changed) {
    // Keeps min <= max by moving the other box. If max is lowered to 3 while min is 5, min becomes
    // 3; if min is raised to 8 while max is 6, max becomes 8.
    if (m_updating || !m_maxSpin) return;
    // "and at least" never exceeds "Include no more than".
    if (m_minSpin->value() > m_maxSpin->value()) {
        // Guards against the adjusting setValue coming back into this function.
        m_updating = true;
        if (changed == m_maxSpin)
            m_minSpin->setValue(m_maxSpin->value());
        else
            m_maxSpin->setValue(m_minSpin->value());
        m_updating = false;
    }
    const int high = m_maxSpin->value(), low = m_minSpin->value();
    if (m_p.templ == NumberSets) {
        NumberSet& set = ShownNumberSet();
        // A set tied to a ball position keeps its stored bounds.
        if (set.ballPosition > 0) return;
        set.maxCount = high;
        set.minCount = low;
        set.Changed();
    } else if (m_p.templ == Combos) {
        auto apply = [&](auto& f) {
            f.maxCount = high;
            f.minCount = low;
        };
        if (m_mode == ChartMode::Triads)
            apply(m_p.filter.triadFilters[std::size_t(m_set)]);
        else
            apply(m_p.filter.pairFilters[std::size_t(m_set)]);
    }
    // The bounds do not change the bars, so only the status line is updated.
    UpdateStatus();
}

void CWinningNumbersDlg::AddCombo() {
    if (m_p.templ != Combos) return;
    const bool triads = m_mode == ChartMode::Triads;
    // The add dialog gets the combo size, the highest number and the workspace prompt.
    CAddComboDlg dlg(triads ? 3 : 2, m_ws.Def().HighestNumber, m_ws.GetPrompt(), this);
    dlg.SetAccept([this, triads](const std::vector<int>& n) {
        // Adds to the shown slot in the current mode. A refusal that carries a message is shown as
        // a warning, and the result is handed back to the add dialog.
        const AddResult r = triads ? AddTriad(m_p.filter.triadFilters[std::size_t(m_set)], n[0], n[1], n[2])
                                   : AddPair(m_p.filter.pairFilters[std::size_t(m_set)], n[0], n[1]);
        if (!r.added && !r.message.empty()) m_ws.GetPrompt().Tell(r.message, Icon::Warning);
        return r.added;
    });
    // Nothing changes on screen unless the add dialog was accepted.
    if (dlg.exec() != QDialog::Accepted) return;
    RefreshSetControls();
    Refresh();
}

void CWinningNumbersDlg::RunWinningSets() {
    // Winning sets apply only to number sets that are not tied to a ball position.
    if (m_p.templ != NumberSets || ShownNumberSet().ballPosition > 0) return;
    const NumberSet& set = ShownNumberSet();
    // The cache is reused when it matches this n and these bounds; otherwise the progress dialog
    // works the sets out again.
    if (!m_cache.Matches(m_n, set.minCount, set.maxCount)) {
        CWinningSetsProgressDlg progress(m_ws.Def(), m_ws.History(), m_n, set.minCount, set.maxCount, this);
        if (!progress.Run()) return;  // stopped: nothing is kept
        m_cache.held = true;
        m_cache.n = m_n;
        m_cache.minCount = set.minCount;
        m_cache.maxCount = set.maxCount;
        m_cache.results = progress.Results();
        // Results are kept even when memory ran out; the user is warned.
        if (progress.OutOfMemory()) m_ws.GetPrompt().Tell(msg::OutOfMemory, Icon::Warning);
    }
    if (m_cache.results.empty()) {
        m_ws.GetPrompt().Tell(msg::NoWinningSets, Icon::Information);
        return;
    }
    CWinningSetsDlg list(m_cache.results, m_n, set.minCount, set.maxCount, this);
    const int chosen = list.Run();
    // A negative choice means the list was closed without choosing.
    if (chosen < 0) return;
    NumberSet& shown = ShownNumberSet();
    LoadSetMode mode = LoadSetMode::Replace;
    // A set that already has numbers asks whether to replace them, add to them or cancel.
    if (SetHasNumbers(shown, m_ws.Def().HighestNumber)) {
        const int choice = m_ws.GetPrompt().Choose(msg::LoadNumberSetQuestion,
                                                   {msg::LoadReplace, msg::LoadAdd, msg::LoadCancel}, 0);
        // Anything other than Replace (0) or Add (1) cancels.
        if (choice != 0 && choice != 1) return;
        mode = choice == 0 ? LoadSetMode::Replace : LoadSetMode::Add;
    }
    const std::string refusal =
        LoadWinningSet(shown, m_cache.results[std::size_t(chosen)], mode, m_ws.Def().HighestNumber);
    if (!refusal.empty()) m_ws.GetPrompt().Tell(refusal, Icon::Warning);
    Refresh();
}

void CWinningNumbersDlg::AcceptEdits() {
    // Checks, tidies and writes back the edits for the template. A failed check shows a warning,
    // shows the offending set and returns without closing.
    FilterConfig& f = m_p.filter;
    const LotteryDef& def = m_ws.Def();
    switch (m_p.templ) {
        case BonusBalls: {
            const BonusChoice choice =
                BonusChoiceFromSelection(m_picked, def.MaxBonusNumber(), def.BonusBallsDrawn);
            // A non-empty message means the choice is not valid; the dialog stays open.
            if (!choice.message.empty()) {
                m_ws.GetPrompt().Tell(choice.message, Icon::Warning);
                return;
            }
            f.bonusChoice = choice.values;
            break;
        }
        case NumberSets: {
            // The index of the first set below its minimum, or -1. It is shown to the user as a
            // 1-based set number.
            const int below = SetBelowMinimum(f.numberSets, def.HighestNumber);
            if (below >= 0) {
                m_ws.GetPrompt().Tell(SetBelowMinimumMessage(below + 1), Icon::Warning);
                ShowSet(below + 1);
                return;
            }
            // Sets left empty are dropped (a build would drop them too).
            std::vector<NumberSet> kept;
            for (const NumberSet& s : f.numberSets)
                if (s.MemberCount(def.HighestNumber) > 0) kept.push_back(s);
            f.numberSets = std::move(kept);
            // The number sets category is on only when some set is left.
            f.selected[category::NumberSets][0] = f.numberSets.empty() ? 0 : 1;
            break;
        }
        case Combos: {
            const bool triads = m_mode == ChartMode::Triads;
            // Only the filters of the current mode are checked and updated.
            const int below = triads ? SetBelowMinimum(f.triadFilters) : SetBelowMinimum(f.pairFilters);
            if (below >= 0) {
                m_ws.GetPrompt().Tell(SetBelowMinimumMessage(below + 1), Icon::Warning);
                ShowSet(below + 1);
                return;
            }
            for (int i = 0; i < MaxComboFilters; ++i) {
                const int count =
                    triads ? f.triadFilters[std::size_t(i)].Count() : f.pairFilters[std::size_t(i)].Count();
                if (triads) {
                    // An empty slot is removed, and its active and selected flags mirror whether
                    // it lists anything.
                    if (count == 0) RemoveTriadFilter(f, i);
                    f.triadFilters[std::size_t(i)].active = count > 0;
                    f.selected[category::NumberTriads][std::size_t(i)] = count > 0;
                } else {
                    if (count == 0) RemovePairFilter(f, i);
                    f.pairFilters[std::size_t(i)].active = count > 0;
                    f.selected[category::NumberPairs][std::size_t(i)] = count > 0;
                }
            }
            break;
        }
        case Bankers: {
            // The banker filters are replaced in full: all are removed, then the chosen numbers
            // are added if there are any.
            RemoveBankers(f);
            const std::vector<int> chosen = ChosenNumbers();
            if (!chosen.empty()) AddBankers(f, chosen);
            break;
        }
        default:
            return;
    }
    // The caller's write-back is optional; the dialog closes either way.
    if (m_writeBack) m_writeBack(f);
    accept();
}

// ---- pictures ----

void CWinningNumbersDlg::SetPrint(ChartPrinter print) {
    m_print = std::move(print);
    // Print is enabled only with a non-empty callback. Editors have no Print button, so for them
    // this only stores the callback.
    if (QAbstractButton* b = Button(PrintId)) b->setEnabled(bool(m_print));
}

// Lays out the title line on top, the bars, and two rows of legend under them. For an 800 by 600
// area with line spacing 16, the bars start at y 20 and are 600 - 16 - 8 - 40 = 536 high, and the
// legend columns are 266 wide.
void CWinningNumbersDlg::RenderChart(QPainter& painter, const QRect& area) const {
    painter.save();
    const QFontMetrics fm(painter.font());
    const int line = fm.lineSpacing();
    // Caption above, the legend in two rows below, the bars between.
    painter.fillRect(area, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(QRect(area.left(), area.top(), area.width(), line), Qt::AlignHCenter | Qt::AlignVCenter,
                     windowTitle());
    const int legendHeight = 2 * (line + 4);
    const QRect bars(area.left(), area.top() + line + 4, area.width(),
                     area.height() - line - 8 - legendHeight);
    m_chart->Render(painter, bars, false, true);
    // Same three-by-two layout as the legend buttons: column c % 3, row c / 3.
    const int columnWidth = area.width() / 3;
    for (int c = 0; c < 6; ++c) {
        const int x = area.left() + (c % 3) * columnWidth;
        const int y = bars.bottom() + 4 + (c / 3) * (line + 4);
        const BarColours& colours = RecencyColours[std::size_t(c)];
        // A square as tall as the font's ascent, centred in the line, with its top third in the
        // top colour, like the button icons.
        const QRect swatch(x + 4, y + (line - fm.ascent()) / 2, fm.ascent(), fm.ascent());
        painter.fillRect(swatch, QColor(colours.front.r, colours.front.g, colours.front.b));
        painter.fillRect(QRect(swatch.topLeft(), QSize(swatch.width(), swatch.height() / 3)),
                         QColor(colours.top.r, colours.top.g, colours.top.b));
        painter.setPen(Qt::black);
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
        // The legend text is taken from the buttons, so the picture shows the same wording as the
        // window.
        painter.drawText(QRect(swatch.right() + 6, y, columnWidth - swatch.width() - 12, line),
                         Qt::AlignLeft | Qt::AlignVCenter, m_legend[std::size_t(c)]->text());
    }
    // The painter's state is restored for the caller.
    painter.restore();
}

QString CWinningNumbersDlg::SaveImageAs(const QString& typed, const QString& chosenFilter) {
    // The .svg or .png suffix is added unless a png or svg suffix was typed: "chart" with the SVG
    // filter becomes "chart.svg", and "chart.jpg" becomes "chart.jpg.png".
    const QString suffix = QFileInfo(typed).suffix().toLower();
    QString path = typed;
    if (suffix != QLatin1String("png") && suffix != QLatin1String("svg"))
        path += chosenFilter.contains(QLatin1String("*.svg")) ? QStringLiteral(".svg") : QStringLiteral(".png");
    // The picture is the chart's size plus 120 pixels of height for the caption and legend. It
    // returns the path written, or an empty string after a warning.
    if (SaveImage(path, m_chart->size() + QSize(0, 120))) return path;
    m_ws.GetPrompt().Tell(str::Format(str::ChartImageFailed, path.toStdString()).toStdString(), Icon::Warning);
    return {};
}

bool CWinningNumbersDlg::SaveImage(const QString& path, const QSize& size) const {
    // The SVG has a view box of the same size, so RenderChart works in the same coordinates as for
    // the bitmap.
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(windowTitle());
        QPainter p;
        // A painter that cannot start on the file reports failure.
        if (!p.begin(&svg)) return false;
        p.setFont(font());
        RenderChart(p, QRect(QPoint(0, 0), size));
        return p.end();
    }
    // Twice the pixels of the window, so the picture stays sharp when shown large.
    QImage image(size * 2, QImage::Format_RGB32);
    // With a pixel ratio of 2, RenderChart draws in the logical size while the image holds twice
    // the pixels.
    image.setDevicePixelRatio(2);
    QPainter p(&image);
    p.setFont(font());
    RenderChart(p, QRect(QPoint(0, 0), size));
    p.end();
    // A .png path lets Qt choose the format from the suffix; any other path is written as PNG.
    return image.save(path, path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) ? nullptr : "PNG");
}

}  // namespace tessor
