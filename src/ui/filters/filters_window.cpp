/*
 * Builds and runs the filters child window of the frame: a category list of four expandable
 * headings, the filter list under a painted heading, and a column of command buttons, all inside a
 * scroll area. It holds the current filter set, reads the lottery, history and statistics through
 * the frame and workspace, and owns the build engine, whose reports arrive through queued signals
 * connected to this window's own handlers. Each filter-list row carries its category and group
 * packed as c * 65536 + g, and row 0 is the heading, which cannot be chosen. RebuildForShape stops
 * work and resets every line figure, while RepaintFilters rechecks the draws and restarts a count
 * made over other draws.
 */
#include "ui/filters/filters_window.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

#include <fmt/printf.h>

#include "build/messages.h"
#include "filters/filter_catalogue.h"
#include "filters/filter_file.h"
#include "filters/messages.h"
#include "print/filter_listing.h"
#include "stats/draw_signature.h"
#include "stats/hot_cold.h"
#include "stats/statistics.h"
#include "stats/statistics_tables.h"
#include "ui/filters/build_progress_dlg.h"
#include "ui/filters/filter_list_painting.h"
#include "ui/shell/command_ids.h"
#include "ui/filters/filters_strings.h"
#include "ui/common/engine_text.h"
#include "ui/common/fonts.h"
#include "ui/filters/group_dialog.h"
#include "ui/common/wait_cursor.h"

namespace tessor {

namespace fs = std::filesystem;

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// In the category list, DataRole holds a heading id on heading rows and 0 on category rows. In the
// filter list, it holds -1 on row 0 and c * 65536 + g on the other rows, which RemoveSelected and
// EditItem split apart again.
constexpr int DataRole = Qt::UserRole;          // item data as the list keeps it
constexpr int CategoryRole = Qt::UserRole + 1;  // the category of a category-list entry

}  // namespace

// ---- construction ----

CFiltersWindow::CFiltersWindow(FrameHooks& frame, QWidget* parent)
    : QWidget(parent),
      m_frame(frame),
      m_ws(frame.GetWorkspace()),
      m_engine(std::make_unique<BuildEngine>(this)) {
    setWindowTitle(str::Tr(str::FiltersTitle));
    CreateControls();

    // Queued connections put each posted signal on this window's event loop, so the handlers run
    // there and only after the emitter has returned, whichever thread emitted it.
    connect(this, &CFiltersWindow::CountProgressPosted, this, &CFiltersWindow::OnCountProgress,
            Qt::QueuedConnection);
    connect(this, &CFiltersWindow::CountDonePosted, this, &CFiltersWindow::OnCountDone, Qt::QueuedConnection);
    connect(this, &CFiltersWindow::BuildProgressPosted, this, &CFiltersWindow::OnBuildProgress,
            Qt::QueuedConnection);
    connect(this, &CFiltersWindow::BuildDonePosted, this, &CFiltersWindow::OnBuildDone, Qt::QueuedConnection);
    connect(
        this, &CFiltersWindow::BeepPosted, this, [] { QApplication::beep(); }, Qt::QueuedConnection);

    // Undone first thing in the destructor.
    m_ws.AddListener(this);
    m_frame.SetFiltersHooks(this);
    ConnectCommands();
    // A lottery opened before the window was made.
    if (!m_frame.Catalogue().Empty()) {
        RebuildForShape();
        LotteryOpened();
    } else {
        FillCategoryList();
        RefreshItems();
    }
    UpdateControls();
}

CFiltersWindow::~CFiltersWindow() {
    m_ws.RemoveListener(this);
    // The frame may be going too: nothing the controls signal while they are taken down reaches it.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
    // The workers end before the window they report to.
    m_engine.reset();
}

void CFiltersWindow::CreateControls() {
    m_categories = new QListWidget(this);
    m_categories->setObjectName(QStringLiteral("categoryList"));
    m_categories->setProperty("ctrlId", int(CategoryListId));
    m_categories->setSelectionMode(QAbstractItemView::SingleSelection);
    const QFontMetrics fm(font());
    m_categories->setMinimumWidth(fm.averageCharWidth() * 22);
    m_categories->setMaximumWidth(fm.averageCharWidth() * 30);
    connect(m_categories, &QListWidget::itemClicked, this, &CFiltersWindow::OnCategoryChosen);
    // Because FillCategoryList blocks this list's signals, the refills it does never come back
    // through this handler.
    connect(m_categories, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        // Keyboard moves choose too: a category is remembered, another heading opens (once the list has
        // settled, as opening rebuilds it).
        if (!item) return;
        const int data = item->data(DataRole).toInt();
        // A category row only records the choice. A heading row opens only when it is not already
        // the open one, since reopening would forget the chosen category.
        if (data == 0) {
            m_selectedCategory = item->data(CategoryRole).toInt();
            UpdateControls();
        } else if (data != m_openHeading) {
            QMetaObject::invokeMethod(
                this, [this, data] { OpenHeading(data); }, Qt::QueuedConnection);
        }
    });
    // Activation of a heading row opens it as a click does; activation of a category row adds that
    // category at once.
    connect(m_categories, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        if (!item) return;
        if (item->data(DataRole).toInt() != 0) {
            OnCategoryChosen(item);
            return;
        }
        m_selectedCategory = item->data(CategoryRole).toInt();
        AddSelectedCategory();
    });

    m_filters = new QListWidget(this);
    m_filters->setObjectName(QStringLiteral("filterList"));
    m_filters->setProperty("ctrlId", int(FilterListId));
    m_filters->setSelectionMode(QAbstractItemView::SingleSelection);
    m_filters->setFont(StatisticsFont(false));
    m_filters->setItemDelegate(new CFilterItemDelegate(m_filters));
    m_filters->setUniformItemSizes(true);
    m_filters->setMinimumWidth(QFontMetrics(m_filters->font()).horizontalAdvance(QLatin1Char('0')) * 50);
    connect(m_filters, &QListWidget::itemSelectionChanged, this, [this] {
        // The heading line cannot be chosen: choosing it keeps the item chosen before.
        if (m_filters->selectedItems().isEmpty() && m_filters->currentRow() == 0 && m_lastSelected >= 0) {
            const QSignalBlocker block(m_filters);
            SelectItem(m_lastSelected);
        }
        // -1 when nothing, or only the heading, is chosen.
        m_lastSelected = SelectedItemData();
        UpdateControls();
    });
    connect(m_filters, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // The heading row is not editable.
        if (item && m_filters->row(item) > 0) EditItem(item->data(DataRole).toInt());
    });

    m_heading = new CFiltersHeading(*this);
    m_heading->setObjectName(QStringLiteral("heading"));

    const std::pair<int, const char*> buttons[] = {
        {BuildButtonId, str::BuildLinesButton},    {ViewLinesButtonId, str::ViewLinesButton},
        {ReduceButtonId, str::ReduceButton},       {RestoreButtonId, str::RestoreButton},
        {PrintButtonId, str::PrintButton},         {AddButtonId, str::AddButton},
        {LineStatsButtonId, str::LineStatsButton}, {RemoveButtonId, str::RemoveButton},
        {OptionsButtonId, str::OptionsButton}};
    // A column at the right: the commands on the lines, then those on the filters.
    auto* buttonColumn = new QVBoxLayout;
    buttonColumn->setSpacing(4);
    for (const auto& [id, text] : buttons) {
        auto* b = new QPushButton(str::Tr(text), this);
        b->setProperty("ctrlId", id);
        b->setObjectName(QStringLiteral("button%1").arg(id));
        b->setAutoDefault(false);
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // The buttons are kept by id for Button() and for enabling by state.
        m_buttons[id] = b;
        // A gap of one text line sets the filter commands, from Add on, apart from the line
        // commands above them.
        if (id == AddButtonId) buttonColumn->addSpacing(fm.height());
        buttonColumn->addWidget(b);
    }
    buttonColumn->addStretch(1);

    connect(m_buttons[BuildButtonId], &QPushButton::clicked, this, [this] { Build(); });
    connect(m_buttons[AddButtonId], &QPushButton::clicked, this, [this] { AddSelectedCategory(); });
    connect(m_buttons[RemoveButtonId], &QPushButton::clicked, this, [this] { RemoveSelected(); });
    connect(m_buttons[OptionsButtonId], &QPushButton::clicked, this, [this] { ShowBuildOptions(); });
    connect(m_buttons[LineStatsButtonId], &QPushButton::clicked, this, [this] {
        // Does nothing during a build or before a handler has been set.
        if (m_lineStats && !BuildRunning()) m_lineStats();
    });
    // These carry out commands other windows connect at the frame.
    for (int id : {int(ViewLinesButtonId), int(ReduceButtonId), int(RestoreButtonId), int(PrintButtonId)})
        connect(m_buttons[id], &QPushButton::clicked, this, [this, id] {
            if (!BuildRunning()) m_frame.Execute(id);
        });

    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    right->addWidget(m_heading);
    right->addWidget(m_filters, 1);
    auto* lists = new QHBoxLayout;
    lists->addWidget(m_categories);
    lists->addLayout(right, 1);
    lists->addLayout(buttonColumn);
    // The controls scroll when the window is made smaller than they need, so the child window can take
    // any size and place the frame remembers.
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(lists, 1);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    setMinimumSize(200, 120);
}

// whenActive wraps a menu command so that it acts only while this is the active child and no build
// runs. The filter-set and filter-file commands are connected without it, so they act from any
// child. Remove also needs its button to be enabled, as it is only when a filter is chosen.
void CFiltersWindow::ConnectCommands() {
    auto whenActive = [this](std::function<void()> action) {
        return [this, action = std::move(action)] {
            if (IsActiveChild() && !m_building) action();
        };
    };
    m_frame.ConnectCommand(cmd::FiltersAdd, whenActive([this] { AddSelectedCategory(); }));
    m_frame.ConnectCommand(cmd::FiltersBuild, whenActive([this] { Build(); }));
    m_frame.ConnectCommand(cmd::FiltersRemove, whenActive([this] {
                               if (m_buttons[RemoveButtonId]->isEnabled()) RemoveSelected();
                           }));
    m_frame.ConnectCommand(cmd::FiltersOptions, whenActive([this] { ShowBuildOptions(); }));
    m_frame.ConnectCommand(cmd::RemoveCurrentFilters, [this] { RemoveCurrentFilters(); });
    m_frame.ConnectCommand(cmd::SaveCurrentFilters, [this] { SaveFilterSet(); });
    m_frame.ConnectCommand(cmd::LoadFilterSet, [this] { LoadFilterSet(); });
    m_frame.ConnectCommand(cmd::DeleteFilterSet, [this] { DeleteFilterSet(); });
    m_frame.ConnectCommand(cmd::NewFilterFile, [this] { NewFilterFile(); });
    m_frame.ConnectCommand(cmd::OpenFilterFile, [this] { OpenFilterFile(); });

    if (QMdiArea* area = m_frame.MdiArea()) {
        connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* child) {
            // The frame's help context follows this window whenever it becomes the active child.
            if (child && child->widget() == this) m_frame.SetHelpContext(HelpTopic);
        });
    }
}

// nullptr for an id that has no button.
QPushButton* CFiltersWindow::Button(int id) const {
    auto it = m_buttons.find(id);
    return it == m_buttons.end() ? nullptr : it->second;
}

bool CFiltersWindow::LotteryReady() const {
    return !m_frame.Catalogue().Empty() && m_ws.Def().IsOpen();
}

bool CFiltersWindow::IsActiveChild() const {
    return m_frame.ActiveChildIndex() == FrameHooks::FiltersChild;
}

std::string CFiltersWindow::FilterFileName() const {
    return m_ws.Def().FilterFileName.Text();
}

// Inserts a comma every three digits from the right. For 1234567, the insert at 4 gives
// "1234,567", the insert at 1 gives "1,234,567", and the loop stops at -2. The sign is removed
// first and put back at the end.
QString CFiltersWindow::DigitsGrouped(long long n) const {
    const bool negative = n < 0;
    std::string digits = std::to_string(negative ? -n : n);
    for (int i = int(digits.size()) - 3; i > 0; i -= 3) digits.insert(std::size_t(i), 1, ',');
    return Q((negative ? "-" : "") + digits);
}

// ---- the category list ----

void CFiltersWindow::FillCategoryList() {
    const FilterCatalogue& catalogue = m_frame.Catalogue();
    // Blocked so that clearing and refilling do not reach the currentItemChanged handler, which
    // would queue heading openings.
    const QSignalBlocker block(m_categories);
    m_categories->clear();
    const std::pair<int, const char*> headings[] = {{UserHeading, str::UserFiltersHeading},
                                                    {NumberHeading, str::NumberFiltersHeading},
                                                    {SpacingHeading, str::SpacingFiltersHeading},
                                                    {GroupHeading, str::GroupFiltersHeading}};
    QFont bold = m_categories->font();
    bold.setBold(true);
    QListWidgetItem* open = nullptr;
    QListWidgetItem* selected = nullptr;
    for (const auto& [id, text] : headings) {
        // Only the open heading is expanded and marked "- "; the others are marked "+ " and list
        // nothing under them.
        auto* heading = new QListWidgetItem(
            (id == m_openHeading ? QStringLiteral("- ") : QStringLiteral("+ ")) + str::Tr(text));
        heading->setData(DataRole, id);
        heading->setData(CategoryRole, -1);
        heading->setFont(bold);
        m_categories->addItem(heading);
        if (id != m_openHeading) continue;
        open = heading;
        std::vector<int> categories;
        // With no lottery, even the open heading lists no categories.
        if (!catalogue.Empty()) {
            const int k = catalogue.NumbersDrawn();
            switch (id) {
                case UserHeading:
                    categories = {category::UserWidth, category::UserSum};
                    break;
                case NumberHeading:
                    for (int c = category::Bankers; c <= category::HistoryFilter; ++c)
                        categories.push_back(c);
                    if (catalogue.CategoryExists(category::BonusBalls))
                        categories.push_back(category::BonusBalls);
                    break;
                case SpacingHeading:
                    // A lottery that draws k numbers has k - 1 spacing categories: for k = 6,
                    // FirstSpacing through FirstSpacing + 4.
                    for (int c = category::FirstSpacing; c <= category::FirstSpacing + k - 2; ++c)
                        categories.push_back(c);
                    break;
                default:
                    // The group heading takes every category from 0 to WithLastDraw, then only the
                    // layout categories that the catalogue holds.
                    for (int c = 0; c <= category::WithLastDraw; ++c) categories.push_back(c);
                    for (int c = category::FirstLayout; c <= category::LastLayout; ++c)
                        if (catalogue.CategoryExists(c)) categories.push_back(c);
                    break;
            }
        }
        for (int c : categories) {
            auto* item =
                new QListWidgetItem(QStringLiteral("    ") + str::TrEngineFilled(catalogue.CategoryName(c)));
            item->setData(DataRole, 0);
            item->setData(CategoryRole, c);
            m_categories->addItem(item);
            if (c == m_selectedCategory) selected = item;
        }
    }
    // A chosen category that is not under the open heading is forgotten, and the current row falls
    // back to the open heading.
    if (!selected) m_selectedCategory = -1;
    m_categories->setCurrentItem(selected ? selected : open);
}

void CFiltersWindow::OpenHeading(int heading) {
    // Unknown heading ids are ignored; opening a heading, even the open one, clears the chosen
    // category.
    if (heading < UserHeading || heading > GroupHeading) return;
    m_openHeading = heading;
    m_selectedCategory = -1;
    FillCategoryList();
    UpdateControls();
}

void CFiltersWindow::OnCategoryChosen(QListWidgetItem* item) {
    if (!item) return;
    const int data = item->data(DataRole).toInt();
    if (data != 0) {
        // The list is rebuilt once the click has been handled.
        QMetaObject::invokeMethod(
            this, [this, data] { OpenHeading(data); }, Qt::QueuedConnection);
        return;
    }
    m_selectedCategory = item->data(CategoryRole).toInt();
    UpdateControls();
}

bool CFiltersWindow::SelectCategory(int c) {
    // Categories that are not user, number or spacing ones fall under the group heading.
    int heading = GroupHeading;
    if (IsUserCategory(c))
        heading = UserHeading;
    else if (IsNumberFilter(c))
        heading = NumberHeading;
    else if (c >= category::FirstSpacing && c <= category::LastSpacing)
        heading = SpacingHeading;
    if (heading != m_openHeading) OpenHeading(heading);
    // Returns false when the category is not listed under its heading, as for a category the
    // catalogue lacks.
    for (int row = 0; row < m_categories->count(); ++row) {
        QListWidgetItem* item = m_categories->item(row);
        if (item->data(DataRole).toInt() == 0 && item->data(CategoryRole).toInt() == c) {
            m_categories->setCurrentItem(item);
            m_selectedCategory = c;
            UpdateControls();
            return true;
        }
    }
    return false;
}

void CFiltersWindow::AddSelectedCategory() {
    if (m_selectedCategory >= 0) AddCategory(m_selectedCategory);
}

void CFiltersWindow::AddCategory(int c) {
    // Ignored during a build, without an open lottery, or for an id out of range. Group categories
    // pass a refusal check before their dialog opens, the history filter has its own editor, and
    // the rest go to the number-filter editor with 0 as the second argument, whereas EditItem
    // passes at least 1.
    if (m_building || !LotteryReady() || c < 0 || c >= CategoryCount) return;
    if (c < GroupCategoryCount) {
        if (auto refusal = CategoryRefusal(c, m_frame.Catalogue(), m_ws.History())) {
            m_ws.GetPrompt().Tell(*refusal, Icon::Information);
            return;
        }
        OpenGroupDialog(c);
        return;
    }
    if (c == category::HistoryFilter) {
        EditHistoryFilter();
        return;
    }
    if (m_numberFilterEditor) m_numberFilterEditor(c, 0);
}

// ---- the filter list ----

int CFiltersWindow::FilterListLines() const {
    // Counts the heading row, so the result is never below 1 and the number of filters is this
    // less one.
    return m_filters ? std::max(1, m_filters->count()) : 1;
}

std::vector<CFiltersWindow::Item> CFiltersWindow::BuildItems() const {
    std::vector<Item> items;
    for (FilterListItem& item : FilterListItems(m_frame.Catalogue(), m_set.Config(),
                                                m_frame.GetStatistics().Tables(), m_ws.History(), m_ws.Def()))
        items.push_back({item.data, Q(item.text)});
    return items;
}

void CFiltersWindow::RefreshItems() {
    // The chosen filter is remembered by its data rather than its row, so it stays chosen when
    // rows move.
    const int selected = SelectedItemData();
    const std::vector<Item> items = BuildItems();
    // Blocked so the rebuild does not run the selection handler, which is why m_lastSelected is
    // set by hand below.
    const QSignalBlocker block(m_filters);
    m_filters->clear();
    auto* heading = new QListWidgetItem(str::Tr(str::FilterColumnHeading));
    // The heading line cannot be chosen: clicking it keeps the item chosen before.
    heading->setFlags(Qt::ItemIsEnabled);
    heading->setData(DataRole, -1);
    m_filters->addItem(heading);
    for (const Item& item : items) {
        auto* line = new QListWidgetItem(item.text);
        line->setData(DataRole, item.data);
        m_filters->addItem(line);
    }
    SelectItem(selected);
    m_lastSelected = SelectedItemData();
    m_heading->update();
    UpdateControls();
}

int CFiltersWindow::SelectedItemData() const {
    const QList<QListWidgetItem*> selected = m_filters->selectedItems();
    // -1 when nothing is chosen or only the heading row is.
    if (selected.isEmpty() || m_filters->row(selected.front()) < 1) return -1;
    return selected.front()->data(DataRole).toInt();
}

bool CFiltersWindow::SelectItem(int data) {
    if (data < 0) return false;
    // Starts at row 1 so the heading's -1 can never match; the first row with the data is chosen.
    for (int row = 1; row < m_filters->count(); ++row) {
        if (m_filters->item(row)->data(DataRole).toInt() == data) {
            m_filters->setCurrentRow(row);
            m_filters->item(row)->setSelected(true);
            return true;
        }
    }
    return false;
}

QStringList CFiltersWindow::ItemTexts() const {
    QStringList texts;
    for (int row = 0; row < m_filters->count(); ++row) texts << m_filters->item(row)->text();
    return texts;
}

void CFiltersWindow::ClearFilters(bool resetFailOptions) {
    // The group dialog is closed before its filters go.
    CloseGroupDialog();
    m_set.ClearFilters(resetFailOptions);
    m_check = {};
    RefreshItems();
}

void CFiltersWindow::AddGroup(int c, int g) {
    if (c < 0 || c >= GroupCategoryCount) return;
    const int slot = GroupSlot(c, g);
    // Ignores slots out of range and groups the catalogue has no label for. Only the flag and the
    // modified mark are set; the list is not refreshed here.
    if (slot < 0 || slot >= MaxGroups || !m_frame.Catalogue().HasLabel(c, g)) return;
    m_set.Config().selected[std::size_t(c)][std::size_t(slot)] = 1;
    m_set.SetModified(true);
}

void CFiltersWindow::RemoveCategory(int c) {
    if (c < 0 || c >= CategoryCount) return;
    // Clears every group flag of the category, without marking the set as modified.
    m_set.Config().selected[std::size_t(c)].fill(0);
}

void CFiltersWindow::RemoveSelected() {
    if (m_building) return;
    const int row = m_filters->currentRow();
    const int data = SelectedItemData();
    if (data < 0) return;
    // For example, data 196613 is 3 * 65536 + 5, so c = 3 and g = 5.
    const int c = data / 65536, g = data % 65536;
    FilterConfig& config = m_set.Config();
    // Two rows mean the heading plus one filter, so removing the last filter also drops the set's
    // title.
    if (m_filters->count() <= 2) {
        // The last filter goes: the set starts afresh.
        m_set.ClearFilters(false);
        m_set.SetTitle({});
        m_check = {};
        RefreshItems();
        RestartCount();
        return;
    }
    if (c < GroupCategoryCount) {
        config.selected[std::size_t(c)][std::size_t(GroupSlot(c, g))] = 0;
    } else {
        switch (c) {
            case category::Bankers:
                RemoveBankers(config);
                break;
            case category::NumberSets:
                // Number filters are numbered from 1 in the item data and from 0 in the removal
                // calls.
                if (g >= 1) RemoveNumberSet(config, std::size_t(g - 1));
                break;
            case category::NumberPairs:
                if (g >= 1) RemovePairFilter(config, g - 1);
                break;
            case category::NumberTriads:
                if (g >= 1) RemoveTriadFilter(config, g - 1);
                break;
            case category::HistoryFilter:
                RemoveHistoryFilter(config);
                break;
            case category::BonusBalls:
                RemoveBonusBalls(config);
                break;
            default:
                break;
        }
    }
    m_set.SetModified(true);
    RefreshItems();
    // The item that followed takes its place, or the last one.
    const int next = std::min(std::max(row, 1), m_filters->count() - 1);
    if (next >= 1) {
        m_filters->setCurrentRow(next);
        m_filters->item(next)->setSelected(true);
    }
    // Removing a bonus-ball filter leaves the running count alone and only repaints the heading.
    if (c != category::BonusBalls)
        RestartCount();
    else
        m_heading->update();
}

void CFiltersWindow::EditItem(int data) {
    if (m_building || data < 0) return;
    const int c = data / 65536, g = data % 65536;
    if (c < GroupCategoryCount) {
        AddCategory(c);
    } else if (c == category::HistoryFilter) {
        EditHistoryFilter();
    } else if (m_numberFilterEditor) {
        // Number filters are edited with a group of at least 1, which tells them apart from the 0
        // that AddCategory passes for a new one.
        m_numberFilterEditor(c, std::max(g, 1));
    }
}

void CFiltersWindow::SetNumberFilterEditor(std::function<void(int, int)> editor) {
    m_numberFilterEditor = std::move(editor);
    UpdateControls();
}

void CFiltersWindow::SetLineStatsHandler(std::function<void()> handler) {
    m_lineStats = std::move(handler);
    UpdateControls();
}

void CFiltersWindow::SetReducedBuildSetup(std::function<std::optional<ReductionSetup>(QWidget*)> setup) {
    m_reducedBuildSetup = std::move(setup);
}

void CFiltersWindow::OnBuildStarting(QObject* receiver, std::function<void()> call) {
    // Connected with receiver as context, so the call runs in the receiver's thread and ends with
    // it.
    connect(this, &CFiltersWindow::BuildStarting, receiver, std::move(call));
}

void CFiltersWindow::OnAssessmentFinished(QObject* receiver, std::function<void()> call) {
    connect(this, &CFiltersWindow::AssessmentFinished, receiver, std::move(call));
}

void CFiltersWindow::OnBusyChanged(QObject* receiver, std::function<void(bool)> call) {
    connect(this, &CFiltersWindow::BusyChanged, receiver, std::move(call));
}

void CFiltersWindow::OnReductionForgotten(QObject* receiver, std::function<void()> call) {
    connect(this, &CFiltersWindow::ReductionForgotten, receiver, std::move(call));
}

// ---- the workspace ----

void CFiltersWindow::RefreshStatistics() {
    RefreshItems();
}

void CFiltersWindow::RepaintFilters() {
    CheckDraws();
    RefreshItems();
    // The With Last Draw and History Filter tests read the draws: a count made over other draws is stale.
    if (m_count.shown && m_countDraws != DrawsSignature()) RestartCount();
}

// The draws in use, the number of draws, and the key of the first draw (-1 when there are none);
// any change among them marks a count as stale.
std::array<long long, 3> CFiltersWindow::DrawsSignature() const {
    const DrawHistory& history = m_ws.History();
    return {m_ws.DrawsInUse(), static_cast<long long>(history.Count()),
            history.Empty() ? -1 : history.KeyAt(1)};
}

bool CFiltersWindow::OuterInnerFilterSelected() const {
    return m_set.Config().InUse(category::OuterInner);
}

void CFiltersWindow::DropFilterSelection() {
    // The build ends before the save offer, and the offer comes before the title is cleared. The
    // lines and the filters, including their fail options, are dropped after that.
    EndBuildNow();
    AskSaveChanges(m_set, false, m_ws.GetPrompt(), [this] { SaveFilterSet(); });
    m_set.SetTitle({});
    m_engine->Lines().Clear();
    SetLines(0, {});
    m_linesModified = false;
    ClearFilters(true);
}

void CFiltersWindow::DetachFilterSelection() {
    m_detached = true;
}

void CFiltersWindow::RebuildForShape() {
    // The engine's build and count are stopped before SetLottery hands it the new lottery. Every
    // figure that depended on the old shape is reset, and the lists are refilled.
    EndBuildNow();
    CloseGroupDialog();
    m_engine->StopCount();
    ++m_countSerial;
    m_count = {};
    m_engine->SetLottery(m_ws.Def(), m_frame.Catalogue());
    m_lineCount = 0;
    m_lineSetTitle.clear();
    m_linesModified = false;
    m_check = {};
    FillCategoryList();
    RefreshItems();
    emit LinesChanged();
    ForgetReduction();
}

void CFiltersWindow::LotteryOpened() {
    // A new lottery starts its background count, then the list is rebuilt from its statistics.
    RestartCount();
    RefreshItems();
}

}  // namespace tessor
