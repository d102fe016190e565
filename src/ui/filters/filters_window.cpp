#include "ui/filters/filters_window.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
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
#include "ui/filters/advanced_build_dlg.h"
#include "ui/filters/build_options_dlg.h"
#include "ui/filters/build_progress_dlg.h"
#include "ui/frame/command_ids.h"
#include "ui/filters/filters_strings.h"
#include "ui/common/engine_text.h"
#include "ui/common/fonts.h"
#include "ui/filters/group_dialog.h"
#include "ui/filters/history_filter_dlg.h"
#include "ui/common/list_choice_dlg.h"
#include "ui/common/wait_cursor.h"
#include "ui/filters/new_filter_file_dlg.h"
#include "ui/reduce/reduction_setup_dlg.h"
#include "ui/filters/save_filter_set_dlg.h"
#include "ui/filters/user_range_dlg.h"

namespace tessor {

namespace fs = std::filesystem;

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

constexpr int DataRole = Qt::UserRole;          // item data as the list keeps it
constexpr int CategoryRole = Qt::UserRole + 1;  // the category of a category-list entry

// Where the columns of the filter list start, in character widths of its fixed-pitch font.
constexpr int TabStops[] = {0, 18, 32, 43};

constexpr int ItemData(int c, int g) {
    return c * 65536 + g;
}

// Paints the filter list's lines in columns at the tab stops; the heading line in bold over a rule.
class CFilterItemDelegate final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        const bool heading = index.row() == 0;
        const bool selected = (o.state & QStyle::State_Selected) && !heading;
        p->save();
        if (selected)
            p->fillRect(o.rect, o.palette.highlight());
        else if (heading)
            p->fillRect(o.rect, o.palette.button());
        QFont font = o.font;
        font.setBold(heading);
        p->setFont(font);
        p->setPen(selected ? o.palette.highlightedText().color() : o.palette.text().color());
        const QFontMetrics fm(font);
        const int cw = fm.horizontalAdvance(QLatin1Char('0'));
        const QStringList parts = index.data(Qt::DisplayRole).toString().split(QLatin1Char('\t'));
        for (int i = 0; i < parts.size(); ++i) {
            const int stop =
                i < int(std::size(TabStops)) ? TabStops[i] : TabStops[std::size(TabStops) - 1] + 10 * i;
            const int x = o.rect.left() + 2 + stop * cw;
            const int next =
                i + 1 < int(std::size(TabStops)) ? o.rect.left() + 2 + TabStops[i + 1] * cw : o.rect.right();
            const QRect cell(x, o.rect.top(), std::max(0, next - x), o.rect.height());
            p->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter,
                        fm.elidedText(parts[i], Qt::ElideRight, cell.width()));
        }
        if (heading) {
            p->setPen(o.palette.mid().color());
            p->drawLine(o.rect.bottomLeft(), o.rect.bottomRight());
        }
        p->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(QFontMetrics(option.font).height() + 4);
        return s;
    }
};

}  // namespace

// The two heading lines above the filter list: the filters with the past-draw check, the lines with the
// background count.
class CFiltersHeading final : public QWidget {
  public:
    explicit CFiltersHeading(CFiltersWindow& window) : QWidget(&window), m_window(window) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override {
        const QFontMetrics fm(font());
        return {fm.averageCharWidth() * 60, 2 * fm.height() + 8};
    }
    QSize minimumSizeHint() const override { return {60, sizeHint().height()}; }

    // Drops words from the end of text until it fits width, then ends it with " ...".
    static QString Shorten(const QString& text, const QFontMetrics& fm, int width) {
        if (fm.horizontalAdvance(text) <= width) return text;
        const QString tail = str::Tr(str::Shortened);
        QString t = text;
        while (!t.isEmpty()) {
            const qsizetype blank = t.lastIndexOf(QLatin1Char(' '));
            t = blank > 0 ? t.left(blank) : QString();
            if (fm.horizontalAdvance(t + tail) <= width) return t.isEmpty() ? QString() : t + tail;
        }
        return {};
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QFontMetrics fm(font());
        const int lineHeight = fm.height();
        const QColor black = palette().windowText().color();
        const QColor blue(0, 0, 192), red(192, 0, 0);
        auto draw = [&](int& x, int y, const QString& text, const QColor& colour) {
            p.setPen(colour);
            p.drawText(x, y + fm.ascent(), text);
            x += fm.horizontalAdvance(text);
        };

        // Filters.
        int x = 4, y = 3;
        const CFiltersWindow& w = m_window;
        const int items = w.FilterListLines() - 1;
        QFont bold = font();
        bold.setBold(true);
        draw(x, y, str::Format(str::FiltersCount, w.DigitsGrouped(items).toStdString()), black);
        if (items > 0) {
            draw(x, y, Q(w.m_set.DisplayTitle()), blue);
            x += fm.averageCharWidth();
        }
        const QString check = w.CheckText();
        if (!check.isEmpty()) draw(x, y, Shorten(check, fm, width() - x - 4), red);

        // Lines.
        x = 4;
        y += lineHeight + 2;
        draw(x, y, str::Format(str::LinesCount, w.DigitsGrouped(w.m_lineCount).toStdString()), black);
        x += fm.averageCharWidth();
        if (!w.m_lineSetTitle.empty()) {
            draw(x, y, Q(w.m_lineSetTitle), blue);
            x += fm.averageCharWidth();
        }
        const CFiltersWindow::CountFigures& c = w.m_count;
        if (c.shown && c.running) {
            draw(x, y, QStringLiteral("("), red);
            const QRect bar(x + 1, y + (lineHeight - 8) / 2 + 1, 40, 8);
            p.setPen(red);
            p.setBrush(Qt::NoBrush);
            p.drawRect(bar.adjusted(0, 0, -1, -1));
            p.fillRect(QRect(bar.left() + 1, bar.top() + 1,
                             (bar.width() - 2) * std::clamp(c.percent, 0, 100) / 100, bar.height() - 2),
                       red);
            x = bar.right() + 4;
            draw(x, y, w.DigitsGrouped(c.soFar) + QStringLiteral(")"), red);
        } else if (c.shown) {
            draw(x, y, str::Format(str::FinalCount, w.DigitsGrouped(c.total).toStdString()), red);
        }
        if (w.m_building) {
            // The busy animation: a dot runs round a small ring while a build goes on.
            const int r = lineHeight / 2 - 2;
            const QPoint centre(width() - r - 8, y + lineHeight / 2);
            p.setRenderHint(QPainter::Antialiasing, true);
            for (int i = 0; i < 8; ++i) {
                const double angle = i * 3.14159265358979 / 4;
                const QPointF at(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
                p.setPen(Qt::NoPen);
                p.setBrush(i == w.m_busyPhase % 8 ? QColor(0, 0, 192) : QColor(192, 192, 208));
                p.drawEllipse(at, 1.6, 1.6);
            }
        }
    }

  private:
    CFiltersWindow& m_window;
};

// ---- construction ----

CFiltersWindow::CFiltersWindow(FrameHooks& frame, QWidget* parent)
    : QWidget(parent),
      m_frame(frame),
      m_ws(frame.GetWorkspace()),
      m_engine(std::make_unique<BuildEngine>(this)) {
    setWindowTitle(str::Tr(str::FiltersTitle));
    CreateControls();

    connect(this, &CFiltersWindow::CountProgressPosted, this, &CFiltersWindow::OnCountProgress,
            Qt::QueuedConnection);
    connect(this, &CFiltersWindow::CountDonePosted, this, &CFiltersWindow::OnCountDone, Qt::QueuedConnection);
    connect(this, &CFiltersWindow::BuildProgressPosted, this, &CFiltersWindow::OnBuildProgress,
            Qt::QueuedConnection);
    connect(this, &CFiltersWindow::BuildDonePosted, this, &CFiltersWindow::OnBuildDone, Qt::QueuedConnection);
    connect(
        this, &CFiltersWindow::BeepPosted, this, [] { QApplication::beep(); }, Qt::QueuedConnection);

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
    connect(m_categories, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        // Keyboard moves choose too: a category is remembered, another heading opens (once the list has
        // settled, as opening rebuilds it).
        if (!item) return;
        const int data = item->data(DataRole).toInt();
        if (data == 0) {
            m_selectedCategory = item->data(CategoryRole).toInt();
            UpdateControls();
        } else if (data != m_openHeading) {
            QMetaObject::invokeMethod(
                this, [this, data] { OpenHeading(data); }, Qt::QueuedConnection);
        }
    });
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
        m_lastSelected = SelectedItemData();
        UpdateControls();
    });
    connect(m_filters, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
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
        m_buttons[id] = b;
        if (id == AddButtonId) buttonColumn->addSpacing(fm.height());
        buttonColumn->addWidget(b);
    }
    buttonColumn->addStretch(1);

    connect(m_buttons[BuildButtonId], &QPushButton::clicked, this, [this] { Build(); });
    connect(m_buttons[AddButtonId], &QPushButton::clicked, this, [this] { AddSelectedCategory(); });
    connect(m_buttons[RemoveButtonId], &QPushButton::clicked, this, [this] { RemoveSelected(); });
    connect(m_buttons[OptionsButtonId], &QPushButton::clicked, this, [this] { ShowBuildOptions(); });
    connect(m_buttons[LineStatsButtonId], &QPushButton::clicked, this, [this] {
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
            if (child && child->widget() == this) m_frame.SetHelpContext(HelpTopic);
        });
    }
}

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

QString CFiltersWindow::DigitsGrouped(long long n) const {
    const bool negative = n < 0;
    std::string digits = std::to_string(negative ? -n : n);
    for (int i = int(digits.size()) - 3; i > 0; i -= 3) digits.insert(std::size_t(i), 1, ',');
    return Q((negative ? "-" : "") + digits);
}

// ---- the category list ----

void CFiltersWindow::FillCategoryList() {
    const FilterCatalogue& catalogue = m_frame.Catalogue();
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
        auto* heading = new QListWidgetItem(
            (id == m_openHeading ? QStringLiteral("- ") : QStringLiteral("+ ")) + str::Tr(text));
        heading->setData(DataRole, id);
        heading->setData(CategoryRole, -1);
        heading->setFont(bold);
        m_categories->addItem(heading);
        if (id != m_openHeading) continue;
        open = heading;
        std::vector<int> categories;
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
                    for (int c = category::FirstSpacing; c <= category::FirstSpacing + k - 2; ++c)
                        categories.push_back(c);
                    break;
                default:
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
    if (!selected) m_selectedCategory = -1;
    m_categories->setCurrentItem(selected ? selected : open);
}

void CFiltersWindow::OpenHeading(int heading) {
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
    int heading = GroupHeading;
    if (IsUserCategory(c))
        heading = UserHeading;
    else if (IsNumberFilter(c))
        heading = NumberHeading;
    else if (c >= category::FirstSpacing && c <= category::LastSpacing)
        heading = SpacingHeading;
    if (heading != m_openHeading) OpenHeading(heading);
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
    const int selected = SelectedItemData();
    const std::vector<Item> items = BuildItems();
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
    if (selected.isEmpty() || m_filters->row(selected.front()) < 1) return -1;
    return selected.front()->data(DataRole).toInt();
}

bool CFiltersWindow::SelectItem(int data) {
    if (data < 0) return false;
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
    CloseGroupDialog();
    m_set.ClearFilters(resetFailOptions);
    m_check = {};
    RefreshItems();
}

void CFiltersWindow::AddGroup(int c, int g) {
    if (c < 0 || c >= GroupCategoryCount) return;
    const int slot = GroupSlot(c, g);
    if (slot < 0 || slot >= MaxGroups || !m_frame.Catalogue().HasLabel(c, g)) return;
    m_set.Config().selected[std::size_t(c)][std::size_t(slot)] = 1;
    m_set.SetModified(true);
}

void CFiltersWindow::RemoveCategory(int c) {
    if (c < 0 || c >= CategoryCount) return;
    m_set.Config().selected[std::size_t(c)].fill(0);
}

void CFiltersWindow::RemoveSelected() {
    if (m_building) return;
    const int row = m_filters->currentRow();
    const int data = SelectedItemData();
    if (data < 0) return;
    const int c = data / 65536, g = data % 65536;
    FilterConfig& config = m_set.Config();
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

// ---- the group dialog ----

std::vector<GroupRow> CFiltersWindow::GroupRows(int c) const {
    std::vector<GroupRow> rows;
    const FilterCatalogue& catalogue = m_frame.Catalogue();
    const StatisticsTables& tables = m_frame.GetStatistics().Tables();
    const int drawsInUse = m_ws.DrawsInUse();
    const int margin = m_ws.Def().HotColdMargin;
    const int first = IsUserCategory(c) ? 1 : 0;
    for (int g = first; g < first + MaxGroups; ++g) {
        if (!catalogue.HasLabel(c, g)) continue;
        const GroupStat& stat = tables.Group(c, g);
        GroupRow row;
        row.group = g;
        row.label = Q(catalogue.Label(c, g)).trimmed();
        row.every = Q(catalogue.EveryText(c, g));
        row.percent = Q(catalogue.PercentText(c, g));
        row.count = stat.count;
        row.interval =
            stat.count > 0 ? QString::asprintf("%.1f", double(drawsInUse) / stat.count) : QStringLiteral("-");
        row.actual = QString::asprintf("%.1f%%", double(stat.percent));
        for (std::size_t i = 0; i < row.positions.size(); ++i) row.positions[i] = stat.history.positions[i];
        row.overdue = !m_ws.History().Empty() && HasRating(HotColdRating::Hot, stat.history.First(),
                                                           ExpectedInterval(catalogue, c, g), margin);
        row.lastDraw = stat.history.First() == 1;
        rows.push_back(row);
    }
    return rows;
}

void CFiltersWindow::OpenGroupDialog(int c) {
    CloseGroupDialog();
    const FilterCatalogue& catalogue = m_frame.Catalogue();
    const FilterConfig& config = m_set.Config();
    auto* dlg = new CGroupDlg(c, this);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    std::vector<int> selected;
    const int first = IsUserCategory(c) ? 1 : 0;
    for (int g = first; g < first + MaxGroups; ++g)
        if (config.selected[std::size_t(c)][std::size_t(GroupSlot(c, g))]) selected.push_back(g);
    QString lastDraw, lastDate;
    if (!m_ws.History().Empty()) {
        const DrawRecord& draw = m_ws.History().At(1);
        QStringList numbers;
        for (int number : DrawNumbers(draw, catalogue.NumbersDrawn())) numbers << QString::number(number);
        lastDraw = numbers.join(QLatin1Char(' '));
        for (int b = 0; b < std::clamp(int(m_ws.Def().BonusBallsDrawn), 0, 2); ++b)
            if (draw.bonus[std::size_t(b)])
                lastDraw += QStringLiteral("  + %1").arg(int(draw.bonus[std::size_t(b)]));
        lastDate = Q(DrawDateLabel(draw, m_ws.Def()));
    }
    const QString title = IsUserCategory(c) ? Q(fmt::sprintf(msg::UserDefinedKind, catalogue.CategoryName(c)))
                                            : str::TrEngineFilled(catalogue.CategoryName(c));
    dlg->SetContent(title, GroupRows(c), selected, config.mustPass[std::size_t(c)] != 0, lastDraw, lastDate,
                    IsUserCategory(c));
    connect(dlg, &CGroupDlg::Chosen, this, &CFiltersWindow::ApplyGroupChoice);
    connect(dlg, &CGroupDlg::EditFiltersRequested, this, &CFiltersWindow::EditUserRanges);
    // OK and Cancel close it for good.
    connect(dlg, &QDialog::finished, this, [this, dlg] {
        if (m_groupDlg == dlg) m_groupDlg = nullptr;
    });
    m_groupDlg = dlg;
    dlg->show();
    dlg->raise();
    dlg->activateWindow();
}

void CFiltersWindow::CloseGroupDialog() {
    if (m_groupDlg) {
        m_groupDlg->disconnect(this);
        m_groupDlg->close();
        delete m_groupDlg.data();
    }
}

void CFiltersWindow::ApplyGroupChoice(int c, const std::vector<int>& groups, bool lock) {
    if (m_building || c < 0 || c >= GroupCategoryCount) return;
    FilterConfig& config = m_set.Config();
    const auto oldRow = config.selected[std::size_t(c)];
    const auto oldMustPass = config.mustPass[std::size_t(c)];
    std::array<std::int32_t, MaxGroups> row{};
    for (int g : groups) {
        const int slot = GroupSlot(c, g);
        if (slot >= 0 && slot < MaxGroups) row[std::size_t(slot)] = 1;
    }
    config.selected[std::size_t(c)] = row;
    config.mustPass[std::size_t(c)] = lock && !groups.empty() ? 1 : 0;
    RefreshItems();
    if (row == oldRow && config.mustPass[std::size_t(c)] == oldMustPass) return;

    m_set.SetModified(m_set.HasItems());
    // Every group of the category lets every line through: offer to take them away.
    const std::vector<GroupRow> rows = GroupRows(c);
    const bool all = !rows.empty() && std::all_of(rows.begin(), rows.end(), [&](const GroupRow& r) {
        return row[std::size_t(GroupSlot(c, r.group))] != 0;
    });
    if (all && m_ws.GetPrompt().Ask(fmt::sprintf(str::Tr(str::AllGroupsSelected).toStdString(),
                                                 m_frame.Catalogue().CategoryName(c)),
                                    Buttons::YesNo) == Answer::Yes) {
        RemoveCategory(c);
        m_set.SetModified(m_set.HasItems());
        RefreshItems();
    }
    m_check = {};
    RestartCount();
}

// ---- the user ranges and the History Filter ----

void CFiltersWindow::EditUserRanges(int c) {
    if (!IsUserCategory(c) || m_building || !LotteryReady()) return;
    const FilterCatalogue& catalogue = m_frame.Catalogue();
    const std::string kind = catalogue.CategoryName(c);
    if (m_set.Config().InUse(c)) {
        m_ws.GetPrompt().Tell(fmt::sprintf(msg::UserFiltersInUse, kind), Icon::Information);
        return;
    }
    const int n = catalogue.HighestNumber(), k = catalogue.NumbersDrawn();
    const bool width = c == category::UserWidth;
    const int lowest = width ? k - 1 : k * (k + 1) / 2;
    const int highest = width ? n - 1 : k * n - k * (k - 1) / 2;
    UserGroupRanges& ranges = m_ws.MutableRanges();
    QWidget* parent = m_groupDlg ? static_cast<QWidget*>(m_groupDlg.data()) : this;
    CUserRangeDlg dlg(Q(kind), width ? ranges.width : ranges.sum, lowest, highest, m_ws.GetPrompt(), parent);
    if (dlg.exec() != QDialog::Accepted) return;
    (width ? ranges.width : ranges.sum) = dlg.EditedRanges();
    {
        WaitCursor wait;
        m_frame.MutableCatalogue().SetUserRanges(ranges);
        // The engine takes the new tables; the lines built so far stay.
        LineList kept;
        kept.TakeOver(m_engine->Lines());
        m_engine->SetLottery(m_ws.Def(), m_frame.Catalogue());
        m_engine->Lines().TakeOver(kept);
        m_ws.SaveLotteryFile();
        m_ws.RefreshStatistics();
    }
    if (m_groupDlg && m_groupDlg->Category() == c) m_groupDlg->SetRows(GroupRows(c));
    RefreshItems();
}

void CFiltersWindow::EditHistoryFilter() {
    if (m_building || !LotteryReady()) return;
    FilterConfig& config = m_set.Config();
    CHistoryFilterDlg dlg(config.historyFlags, m_ws.DrawsInUse(), m_frame.Catalogue().NumbersDrawn(), this);
    if (dlg.exec() != QDialog::Accepted) return;
    const auto oldFlags = config.historyFlags;
    const bool wasInUse = config.InUse(category::HistoryFilter);
    const std::vector<int> ticked = dlg.TickedCounts();
    // Without a match count ticked the filter would test nothing (or, "only accept", reject every line).
    if (ticked.empty())
        RemoveHistoryFilter(config);
    else
        SetHistoryFilter(config, dlg.OnlyAccept(), ticked);
    if (config.historyFlags == oldFlags && config.InUse(category::HistoryFilter) == wasInUse) return;
    if (!m_set.HasItems()) {
        m_set.ClearFilters(false);
        m_set.SetTitle({});
    } else {
        m_set.SetModified(true);
    }
    RefreshItems();
    SelectItem(ItemData(category::HistoryFilter, 0));
    RestartCount();
}

// ---- the heading lines ----

void CFiltersWindow::CheckDraws() {
    if (!LotteryReady()) {
        m_check = {};
        return;
    }
    m_check = tessor::CheckDraws(m_set.Config(), m_frame.Catalogue(), m_ws.History(), m_ws.DrawsInUse());
}

QString CFiltersWindow::CheckText() const {
    const int items = FilterListLines() - 1;
    const bool bonus = m_ws.Def().BonusBallsDrawn > 0;
    if (items < 1 || (bonus && items <= 1) || !LotteryReady()) return {};
    QString text;
    if (m_check.passing == 1)
        text = str::Tr(bonus ? str::OneDraw : str::OneJackpot);
    else
        text = str::Format(bonus ? str::Draws : str::Jackpots, DigitsGrouped(m_check.passing).toStdString());
    if (!m_check.positions.empty()) {
        QStringList positions;
        for (int p : m_check.positions) positions << QString::number(p);
        text += str::Format(str::DrawPositions, positions.join(QStringLiteral(", ")).toStdString());
    }
    return text;
}

QString CFiltersWindow::FiltersHeadingText() const {
    const int items = FilterListLines() - 1;
    QString text = str::Format(str::FiltersCount, DigitsGrouped(items).toStdString());
    if (items > 0) text += Q(m_set.DisplayTitle()) + QLatin1Char(' ');
    return text + CheckText();
}

QString CFiltersWindow::LinesHeadingText() const {
    QString text = str::Format(str::LinesCount, DigitsGrouped(m_lineCount).toStdString());
    if (!m_lineSetTitle.empty()) text += QLatin1Char(' ') + Q(m_lineSetTitle);
    if (m_count.shown && m_count.running)
        text += QStringLiteral(" (") + DigitsGrouped(m_count.soFar) + QStringLiteral(")");
    else if (m_count.shown)
        text += QLatin1Char(' ') + str::Format(str::FinalCount, DigitsGrouped(m_count.total).toStdString());
    return text;
}

// ---- the background count ----

void CFiltersWindow::SyncEngine() {
    // The engine's configuration is the filter set's; never while a build reads it.
    if (!m_building) m_engine->Config() = m_set.Config();
    m_engine->SetDraws(&m_ws.History(), m_ws.DrawsInUse());
}

bool CFiltersWindow::StopCount() {
    return m_engine ? m_engine->StopCount() : false;
}

void CFiltersWindow::RestartCount() {
    if (!m_engine) return;
    m_engine->StopCount();
    // Whatever the stopped count posted before it stopped is dropped by its number.
    ++m_countSerial;
    SyncEngine();
    CheckDraws();
    if (!LotteryReady() || !m_set.Config().AnySelected()) {
        m_count = {};
        m_heading->update();
        return;
    }
    m_count.shown = true;
    m_count.running = true;
    m_count.percent = 0;
    m_count.soFar = 0;
    m_countDraws = DrawsSignature();
    m_engine->RestartCount();
    m_heading->update();
}

void CFiltersWindow::CountProgress(int percent, std::int64_t count) {
    emit CountProgressPosted(m_countSerial.load(), percent, count);
}

void CFiltersWindow::CountDone(std::int64_t count) {
    emit CountDonePosted(m_countSerial.load(), count);
}

void CFiltersWindow::OnCountProgress(quint64 serial, int percent, qint64 count) {
    if (serial != m_countSerial.load() || !m_count.running) return;
    m_count.percent = percent;
    m_count.soFar = count;
    m_heading->update();
}

void CFiltersWindow::OnCountDone(quint64 serial, qint64 count) {
    if (serial != m_countSerial.load()) return;
    m_count.running = false;
    m_count.total = count;
    m_count.soFar = count;
    m_count.percent = 100;
    m_heading->update();
}

// ---- building ----

void CFiltersWindow::Build() {
    if (BuildRunning() || !LotteryReady()) return;
    CloseGroupDialog();
    int level = 0;
    if (m_buildReduced) {
        CReductionSetupDlg dlg(m_frame.Catalogue().NumbersDrawn(), m_frame.Catalogue().HighestNumber(),
                               nullptr, this);
        level = dlg.Run();
        if (level == 0) return;
        emit BuildStarting();
        m_lineSetTitle.clear();
        m_engine->Lines().Clear();
        m_lineCount = 0;
        m_engine->SetPasses(ReducedBuildPasses(dlg.Setup()));
    } else {
        emit BuildStarting();
        m_lineSetTitle.clear();
        m_engine->SetPasses(1);
    }
    // Without a filter there is nothing to build: say so rather than nothing at all.
    if (!RunBuild(BuildMode::Normal, level) && FilterListLines() < 2) {
        m_frame.SetStatusText(0, str::Tr(str::BuildNeedsFilters));
        QApplication::beep();
    }
}

bool CFiltersWindow::RunBuild(BuildMode mode, int level) {
    if (BuildRunning() || !LotteryReady()) return false;
    SyncEngine();
    m_engine->SetAdvancedOptions(m_advanced && !m_buildReduced && level == 0);
    SetBuilding(true);
    m_bonusAwaited = false;
    m_runMode = mode;
    ++m_buildSerial;
    if (!m_engine->StartBuild(mode, level)) {
        SetBuilding(false);
        emit LinesChanged();
        return false;
    }
    m_runMode = m_engine->Mode();
    const bool assessment =
        m_runMode == BuildMode::AssessAllLines || m_runMode == BuildMode::AssessFilteredLines;
    auto* dlg = new CBuildProgressDlg(assessment, DigitsGrouped(m_engine->LineCount()), this);
    connect(dlg, &CBuildProgressDlg::StopRequested, this, [this] {
        if (m_engine) m_engine->StopBuild();
    });
    m_progress = dlg;
    m_busyPhase = 0;
    m_busyAt = 0;
    dlg->show();
    return true;
}

void CFiltersWindow::EndBuildNow() {
    if (!m_building || !m_engine) return;
    m_engine->StopBuild();
    m_engine->WaitForBuild();
    FinishRun();
}

void CFiltersWindow::BuildProgress(int percent, std::int64_t found) {
    emit BuildProgressPosted(m_buildSerial.load(), percent, found);
}

void CFiltersWindow::InformationBeep() {
    emit BeepPosted();
}

void CFiltersWindow::BuildDone() {
    emit BuildDonePosted(m_buildSerial.load());
}

void CFiltersWindow::OnBuildProgress(quint64 serial, int percent, qint64 found) {
    if (!m_building || serial != m_buildSerial.load()) return;
    if (m_progress) m_progress->SetProgress(percent, DigitsGrouped(found));
    AdvanceBusy();
}

void CFiltersWindow::AdvanceBusy() {
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (m_busyAt != 0 && now - m_busyAt < 200) return;
    m_busyAt = now;
    ++m_busyPhase;
    m_heading->update();
}

void CFiltersWindow::OnBuildDone(quint64 serial) {
    if (serial == m_buildSerial.load()) FinishRun();
}

void CFiltersWindow::FinishRun() {
    if (!m_engine || !m_building) return;
    const BuildOutcome out = m_engine->FinishBuild(m_ws.GetPrompt());
    if (!out.ran) return;
    if (m_progress) {
        m_progress->hide();
        m_progress->deleteLater();
        m_progress = nullptr;
    }
    m_busyPhase = 0;
    if (out.mode == BuildMode::Normal) {
        m_lineCount = m_engine->Lines().Count();
        if (out.untitled) m_lineSetTitle = msg::UntitledLines;
        m_linesModified = m_lineCount > 0;
    }
    // The engine let the controls go before the new count was known: the list's buttons follow it now.
    SetBuilding(false);
    UpdateControls();
    m_heading->update();
    emit LinesChanged();
    if (out.showAssessment) emit AssessmentFinished();
    if (out.bonusChoiceNeeded && m_numberFilterEditor) {
        // The lines just built take their bonus numbers from the choice made in the editor, which may
        // still be open when this returns; without a choice they stay without, and saving them says why.
        m_bonusAwaited = true;
        m_numberFilterEditor(category::BonusBalls, 0);
        BonusChoiceChanged();
    }
}

void CFiltersWindow::BonusChoiceChanged() {
    if (!m_bonusAwaited || m_building || !m_engine || m_set.Config().bonusChoice.empty()) return;
    m_bonusAwaited = false;
    SyncEngine();
    m_engine->AssignBonusNumbers();
    emit LinesChanged();
}

void CFiltersWindow::SaveLines() {
    if (m_lineCount > 0) m_frame.Execute(cmd::SaveCurrentLines);
}

void CFiltersWindow::ReassignBonusNumbers() {
    if (m_building || !m_engine || m_engine->Lines().Empty()) return;
    SyncEngine();
    m_engine->AssignBonusNumbers();
    emit LinesChanged();
}

void CFiltersWindow::TakeFilters(const FilterSet& set, bool detached) {
    CloseGroupDialog();
    m_set = set;
    // Groups the lottery no longer names (a user range edited since, no coupon data) are left out, as a
    // load leaves them out.
    FilterConfig& config = m_set.Config();
    for (int c = 0; c < GroupCategoryCount; ++c) {
        const int first = IsUserCategory(c) ? 1 : 0;
        for (int g = first; g < first + MaxGroups; ++g) {
            const int slot = GroupSlot(c, g);
            if (slot >= 0 && slot < MaxGroups && !m_frame.Catalogue().HasLabel(c, g))
                config.selected[std::size_t(c)][std::size_t(slot)] = 0;
        }
    }
    m_detached = detached;
    m_check = {};
    RefreshItems();
    RestartCount();
}

BuildMode CFiltersWindow::ChooseAdvancedBuild() {
    CAdvancedBuildDlg dlg(this);
    dlg.SetHelp([this] {
        m_frame.SetHelpContext(9);
        m_frame.Execute(cmd::Help);
    });
    switch (dlg.Run()) {
        case CAdvancedBuildDlg::Normal:
            return BuildMode::Normal;
        case CAdvancedBuildDlg::ListFailing:
            return BuildMode::ListFailingLines;
        default:
            return BuildMode::AssessAllLines;  // "&Cancel": nothing runs
    }
}

void CFiltersWindow::LineCountReset() {
    m_lineCount = 0;
    m_heading->update();
}

void CFiltersWindow::ControlsEnabled() {
    SetBuilding(false);
}

void CFiltersWindow::SetBuilding(bool building) {
    if (m_building == building) return;
    m_building = building;
    UpdateControls();
    m_heading->update();
    emit BusyChanged(BuildRunning());
}

void CFiltersWindow::SetReducing(bool reducing) {
    if (m_reducing == reducing) return;
    m_reducing = reducing;
    UpdateControls();
    m_heading->update();
    emit BusyChanged(BuildRunning());
}

void CFiltersWindow::SetCommandRule(int id, std::function<bool()> rule) {
    m_commandRules[id] = std::move(rule);
    UpdateControls();
}

bool CFiltersWindow::AllowsCommand(int id) const {
    auto it = m_commandRules.find(id);
    return it == m_commandRules.end() || !it->second || it->second();
}

void CFiltersWindow::UpdateControls() {
    if (!m_categories || !m_filters || m_buttons.empty()) return;
    const bool idle = !BuildRunning();
    const bool ready = idle && LotteryReady();
    m_categories->setEnabled(idle);
    m_filters->setEnabled(idle);
    const int c = m_selectedCategory;
    const bool addable =
        c >= 0 && (c < GroupCategoryCount || c == category::HistoryFilter || bool(m_numberFilterEditor));
    const int data = SelectedItemData();
    m_buttons[AddButtonId]->setEnabled(ready && addable);
    m_buttons[RemoveButtonId]->setEnabled(idle && data >= 0 && data / 65536 != category::BonusBalls);
    m_buttons[BuildButtonId]->setEnabled(ready);
    m_buttons[OptionsButtonId]->setEnabled(ready);
    m_buttons[LineStatsButtonId]->setEnabled(ready && bool(m_lineStats));
    for (int id : {int(ViewLinesButtonId), int(ReduceButtonId), int(RestoreButtonId), int(PrintButtonId)})
        m_buttons[id]->setEnabled(ready && m_frame.IsCommandConnected(id) && AllowsCommand(id));
    m_frame.UpdateCommands();
}

void CFiltersWindow::SetLines(long long count, const std::string& title) {
    m_bonusAwaited = false;
    m_lineCount = count;
    m_lineSetTitle = title;
    m_heading->update();
    emit LinesChanged();
    // Reduce and Restore follow the count.
    UpdateControls();
}

// ---- build options ----

void CFiltersWindow::ShowBuildOptions() {
    if (m_building || !LotteryReady()) return;
    // The group dialog's "Lock" would write back a flag the options may clear.
    CloseGroupDialog();
    FilterConfig& config = m_set.Config();
    BuildOptions stored = FailureOptionsOf(config);
    stored.buildReduced = m_buildReduced ? 1 : 0;
    stored.advancedOptions = m_advanced ? 1 : 0;
    BuildOptionsRanges ranges;
    ranges.maxAllowFailCategories = DefinedCategoryCount(m_frame.Catalogue());
    CBuildOptionsDlg dlg(stored, CategoriesWithSelection(config), int(config.numberSets.size()),
                         ranges.maxAllowFailCategories, this);
    dlg.SetHelp([this] {
        m_frame.SetHelpContext(9);
        m_frame.Execute(cmd::Help);
    });
    if (dlg.exec() != QDialog::Accepted) return;
    const BuildOptionsOutcome out = AcceptBuildOptions(stored, dlg.Edited(), ranges, m_set.HasItems());
    StoreFailureOptions(stored, config);
    m_buildReduced = stored.buildReduced != 0;
    m_advanced = stored.advancedOptions != 0;
    if (out.filterSetModified) m_set.SetModified(*out.filterSetModified);
    if (out.clearSetLocks) ClearNumberSetLocks(config);
    if (out.RebuildFilterList()) RefreshItems();
    m_heading->update();
    RestartCount();
}

// ---- filter sets and filter files ----

void CFiltersWindow::SaveFilterSet() {
    if (m_building || !LotteryReady()) return;
    const std::string name = FilterFileName();
    if (!IsBareFileName(name)) return;
    const FilterFile file(m_ws.PathOf(name));
    QString title = Q(m_set.HasTitle() ? m_set.Title() : std::string());
    bool update = m_set.HasTitle() && !m_detached;
    for (;;) {
        CSaveFilterSetDlg dlg(title, update, this);
        if (dlg.exec() != QDialog::Accepted) return;
        title = dlg.Title();
        update = dlg.Update();
        const FilterSaveStatus status = file.Save(m_set, title.toStdString(), update,
                                                  m_frame.Catalogue().NumbersDrawn(), m_ws.GetPrompt());
        if (status == FilterSaveStatus::EmptyTitle || status == FilterSaveStatus::TitleRefused) continue;
        if (status == FilterSaveStatus::Saved) m_detached = false;
        break;
    }
    m_heading->update();
    m_frame.UpdateCommands();
}

void CFiltersWindow::LoadFilterSet() {
    if (m_building || !LotteryReady()) return;
    const std::string name = FilterFileName();
    if (!IsBareFileName(name)) return;
    if (!AskSaveChanges(m_set, true, m_ws.GetPrompt(), [this] { SaveFilterSet(); })) return;
    const FilterFile file(m_ws.PathOf(name));
    const auto titles = file.LoadableTitles(m_frame.Catalogue().NumbersDrawn(), m_ws.GetPrompt());
    if (!titles || titles->empty()) return;
    QStringList entries;
    for (const auto& t : *titles) entries << Q(t);
    CListChoiceDlg dlg(str::Tr(str::SelectFilterSetTitle), {}, entries, {}, this);
    const int chosen = dlg.Run();
    if (chosen < 0) return;
    // A group dialog left open would write back the groups of the filters replaced.
    CloseGroupDialog();
    const FilterLoadResult result = file.Load((*titles)[std::size_t(chosen)], FilterLoadMode::Ask, m_set,
                                              {m_ws.Def(), m_frame.Catalogue()}, m_ws.GetPrompt());
    if (result.status != FilterLoadStatus::Loaded) return;
    m_detached = false;
    m_check = {};
    RefreshItems();
    m_frame.BringChildToFront(FrameHooks::FiltersChild);
    RestartCount();
}

void CFiltersWindow::DeleteFilterSet() {
    if (m_building || !LotteryReady()) return;
    const std::string name = FilterFileName();
    if (!IsBareFileName(name)) return;
    const FilterFile file(m_ws.PathOf(name));
    const auto titles = file.AllTitles(m_ws.GetPrompt());
    if (!titles || titles->empty()) return;
    QStringList entries;
    for (const auto& t : *titles) entries << Q(t);
    CListChoiceDlg dlg(str::Tr(str::SelectFilterSetTitle), {}, entries, str::Tr(str::Delete), this);
    const int chosen = dlg.Run();
    if (chosen < 0) return;
    file.Delete((*titles)[std::size_t(chosen)], m_set, m_ws.GetPrompt());
    m_heading->update();
    m_frame.UpdateCommands();
}

void CFiltersWindow::NewFilterFile() {
    if (!LotteryReady()) return;
    for (;;) {
        CNewFilterFileDlg dlg(this);
        if (dlg.exec() != QDialog::Accepted) return;
        const NewFilterFileResult result =
            tessor::NewFilterFile(m_ws.Dir(), dlg.Name().toStdString(), m_ws.MutableDef(), m_ws.GetPrompt());
        if (result.status == NewFilterFileStatus::NameInUse ||
            result.status == NewFilterFileStatus::InvalidName)
            continue;
        if (result.status == NewFilterFileStatus::Created) {
            m_ws.SaveLotteryFile();
            m_frame.SetStatusText(2, Q(m_ws.StatusFilterText()));
        }
        break;
    }
    m_frame.UpdateCommands();
}

void CFiltersWindow::OpenFilterFile() {
    if (!LotteryReady()) return;
    const std::vector<std::string> files = ListFilterFiles(m_ws.Dir(), m_ws.Def().HighestNumber);
    if (files.empty()) return;
    QStringList entries;
    int current = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        entries << Q(files[i]);
        if (files[i] == FilterFileName()) current = int(i);
    }
    CListChoiceDlg dlg(str::Tr(str::OpenFilterFileTitle), str::Tr(str::FilterFilesLabel), entries, {}, this);
    dlg.List()->setCurrentRow(current);
    const int chosen = dlg.Run();
    if (chosen < 0) return;
    if (tessor::OpenFilterFile(m_ws.Dir(), files[std::size_t(chosen)], m_ws.MutableDef(), m_ws.GetPrompt())) {
        m_ws.SaveLotteryFile();
        m_frame.SetStatusText(2, Q(m_ws.StatusFilterText()));
    }
    m_frame.UpdateCommands();
}

void CFiltersWindow::RemoveCurrentFilters() {
    if (m_building) return;
    if (!AskSaveChanges(m_set, true, m_ws.GetPrompt(), [this] { SaveFilterSet(); })) return;
    ClearFilters(true);
    m_set.SetTitle({});
    RestartCount();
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

std::array<long long, 3> CFiltersWindow::DrawsSignature() const {
    const DrawHistory& history = m_ws.History();
    return {m_ws.DrawsInUse(), static_cast<long long>(history.Count()),
            history.Empty() ? -1 : history.KeyAt(1)};
}

bool CFiltersWindow::OuterInnerFilterSelected() const {
    return m_set.Config().InUse(category::OuterInner);
}

void CFiltersWindow::DropFilterSelection() {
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
    RestartCount();
    RefreshItems();
}

}  // namespace tessor
