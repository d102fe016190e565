// The main frame: its size and placement, and the child windows it makes, arranges and brings forward.
#include "ui/frame/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QToolBar>

#include <algorithm>

#include "ui/charts/charts_feature.h"
#include "ui/common/pictures.h"
#include "ui/common/settings_keys.h"
#include "ui/common/strings.h"
#include "ui/filters/filters_window.h"
#include "ui/frame/draws_bar.h"
#include "ui/frame/idle_rules.h"
#include "ui/frame/session_keeper.h"
#include "ui/lines/line_commands.h"
#include "ui/reduce/reduction_feature.h"
#include "ui/shell/command_ids.h"
#include "ui/stats/statistics_view.h"
#include "ui/wizard/quick_start_wizard.h"

namespace tessor {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

// ---- size and placement ----

int CMainFrame::DialogBaseUnitX() {
    // The average width of the letters of the dialog font, as the dialog base unit is defined.
    const QFontMetrics fm(QApplication::font());
    const int width =
        fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return std::max(1, (width / 26 + 1) / 2);
}

QSize CMainFrame::MinimumFrameSize(int baseUnitX) {
    return QSize(95 * baseUnitX, 70 * baseUnitX + 66);
}

void CMainFrame::ComputeSizeMetrics() {
    m_baseMinSize = MinimumFrameSize(DialogBaseUnitX());
    FitMinimumWidthToDrawsBar();
}

void CMainFrame::FitMinimumWidthToDrawsBar() {
    // The draws bar keeps all its controls in view: with wider fonts than the bar was drawn for, the
    // minimum width grows to hold it.
    if (!m_drawsToolBar) return;
    // The tool bar's own hint lags behind its widget's until its layout runs; add its frame to the widget's.
    const QMargins m = m_drawsToolBar->contentsMargins();
    const int frame = 2 * style()->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, m_drawsToolBar) +
                      2 * style()->pixelMetric(QStyle::PM_ToolBarItemMargin, nullptr, m_drawsToolBar) +
                      m.left() + m.right();
    const int width = std::max(m_baseMinSize.width(), m_drawsBar->sizeHint().width() + frame);
    m_minSize = QSize(width, m_baseMinSize.height());
    if (m_minSize != minimumSize()) setMinimumSize(m_minSize);
}

QRect CMainFrame::MainGeometryFor(const std::string& saved, QSize minimum, const QRect& desktop,
                                  bool* maximized) {
    if (maximized) *maximized = false;
    const QRect centred(desktop.x() + (desktop.width() - minimum.width()) / 2,
                        desktop.y() + (desktop.height() - minimum.height()) / 2, minimum.width(),
                        minimum.height());
    const auto placement = ParsePlacement(saved);
    if (!placement || placement->Width() < minimum.width() || placement->Height() < minimum.height())
        return centred;
    const QRect rect(placement->left, placement->top, placement->Width(), placement->Height());
    // A window left on a screen that is gone would open out of reach.
    bool onScreen = false;
    for (QScreen* screen : QGuiApplication::screens())
        onScreen = onScreen || screen->availableGeometry().intersects(rect);
    if (!onScreen && !desktop.intersects(rect)) return centred;
    if (maximized) *maximized = placement->showCmd == WindowPlacement::ShowMaximized;
    return rect;
}

QRect CMainFrame::FirstStartGeometry(QSize minimum, const QRect& desktop, bool* maximized) {
    const QSize wanted = FirstStartSize.expandedTo(minimum);
    // A screen that cannot hold it gets all of itself.
    *maximized = wanted.width() > desktop.width() || wanted.height() > desktop.height();
    const QSize size = wanted.boundedTo(desktop.size());
    return QRect(desktop.x() + (desktop.width() - size.width()) / 2,
                 desktop.y() + (desktop.height() - size.height()) / 2, size.width(), size.height());
}

void CMainFrame::RestoreMainWindow() {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    bool maximized = false;
    const std::string saved = m_ws.Settings().GetString(settings::Display, settings::MainPlacement);
    // The very first start opens large enough for the filters window to show its lists whole; a saved
    // place that is too small still falls back to the minimum size.
    const QRect rect = saved.empty() ? FirstStartGeometry(m_minSize, desktop, &maximized)
                                     : MainGeometryFor(saved, m_minSize, desktop, &maximized);
    setGeometry(rect);
    if (maximized)
        showMaximized();
    else
        show();
}

WindowPlacement CMainFrame::PlacementOfMain() const {
    WindowPlacement p;
    const bool max = isMaximized();
    p.flags = max ? WindowPlacement::RestoreToMaximized : 0;
    p.showCmd = max ? WindowPlacement::ShowMaximized
                    : (isMinimized() ? WindowPlacement::ShowMinimized : WindowPlacement::ShowNormal);
    QRect r = normalGeometry();
    if (!r.isValid()) r = geometry();
    p.left = r.left();
    p.top = r.top();
    p.right = r.left() + r.width();
    p.bottom = r.top() + r.height();
    return p;
}

WindowPlacement CMainFrame::PlacementOfChild(int index) const {
    WindowPlacement p;
    const QMdiSubWindow* child = ChildWindow(index);
    if (!child) return p;
    const bool max = child->isMaximized();
    const bool min = child->isMinimized();
    p.flags = max ? WindowPlacement::RestoreToMaximized : 0;
    p.showCmd = max ? WindowPlacement::ShowMaximized
                    : (min ? WindowPlacement::ShowMinimized : WindowPlacement::ShowNormal);
    if (min) {
        p.minX = child->x();
        p.minY = child->y();
    }
    QRect r = m_childNormal[static_cast<std::size_t>(index)];
    if (!r.isValid()) r = child->geometry();
    p.left = r.left();
    p.top = r.top();
    p.right = r.left() + r.width();
    p.bottom = r.top() + r.height();
    return p;
}

// ---- child windows ----

QMdiSubWindow* CMainFrame::AddChild(int index, QWidget* widget) {
    auto* child = new QMdiSubWindow(m_mdi);
    child->setWidget(widget);
    child->setAttribute(Qt::WA_DeleteOnClose, false);
    // The child windows live as long as the frame: no close box.

    child->setWindowTitle(widget->windowTitle());
    child->setWindowIcon(ProgramIcon());
    child->setObjectName(QString::fromLatin1(settings::ChildPlacement[index]));
    child->installEventFilter(this);
    m_mdi->addSubWindow(child);
    // The child windows live as long as the frame: no close box (the area adds one unless told after).
    child->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowMinMaxButtonsHint);
    // The close item of its window menu (and the close box it feeds) is greyed, as the close box is.
    if (QMenu* menu = child->systemMenu()) {
        for (QAction* item : menu->actions())
            if (item->shortcut() == QKeySequence(QKeySequence::Close) ||
                item->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_F4))
                item->setEnabled(false);
    }
    m_children[static_cast<std::size_t>(index)] = child;
    return child;
}

void CMainFrame::CreateChildWindows() {
    auto makeWidget = [this](int index) -> QWidget* {
        if (index == FiltersChild) {
            auto* filters = new CFiltersWindow(*this);
            (new CLineCommands(*this, *filters, filters))->Install();
            InstallCharts(*this, *filters);
            CReductionFeature* reduction = InstallReductionFeature(*this, *filters);
            m_session = std::make_unique<CSessionKeeper>(m_ws, *filters, *reduction);
            InstallQuickStartWizard(*this, *filters);
            return static_cast<QWidget*>(filters);
        }
        const StatisticsKind kind = KindOfChild(index);
        auto* view = new CStatisticsView(static_cast<int>(kind));
        view->setWindowTitle(Q(StatisticsWindowTitle(kind)));
        return view;
    };

    std::array<std::optional<WindowPlacement>, ChildWindowCount> placements;
    bool allUsable = true;
    for (int i = 0; i < ChildWindowCount; ++i) {
        placements[static_cast<std::size_t>(i)] =
            ParsePlacement(m_ws.Settings().GetString(settings::Display, settings::ChildPlacement[i]));
        allUsable = allUsable && placements[static_cast<std::size_t>(i)].has_value();
    }
    if (!allUsable) {
        for (int i = 0; i < ChildWindowCount; ++i) AddChild(i, makeWidget(i));
        ShowStatisticsLists();
        ShowDefaultLayout();
        return;
    }

    const auto order = ParseWindowOrder(m_ws.Settings().GetString(settings::Display, settings::WindowOrder));
    for (int index : order) AddChild(index, makeWidget(index));
    ShowStatisticsLists();
    // Each gets its place; the stacking is rebuilt from the bottom so the first in the order ends on top.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const int index = *it;
        QMdiSubWindow* child = ChildWindow(index);
        const WindowPlacement& p = *placements[static_cast<std::size_t>(index)];
        const QRect normal(p.left, p.top, std::max(1, p.Width()), std::max(1, p.Height()));
        child->setGeometry(normal);
        m_childNormal[static_cast<std::size_t>(index)] = normal;
        if (p.showCmd == WindowPlacement::ShowMaximized)
            child->showMaximized();
        else if (p.showCmd == WindowPlacement::ShowMinimized)
            child->showMinimized();
        else
            child->showNormal();
        child->raise();
    }
    m_mdi->setActiveSubWindow(ChildWindow(order[0]));
    UpdateCommands();
}

void CMainFrame::ShowDefaultLayout() {
    // The area's size is known once the frame's layout has run.
    if (layout()) layout()->activate();
    QSize area = m_mdi->viewport()->size();
    if (area.width() < 400 || area.height() < 250) area = QSize(800, 500);
    // Overlapping from the top left, each a little lower and to the right, three quarters of the area.
    constexpr int step = 24;
    const QSize size(std::min(area.width() * 3 / 4, area.width() - 5 * step),
                     std::max(area.height() / 2, area.height() - 5 * step));
    auto place = [&](int index, int position) {
        QMdiSubWindow* child = ChildWindow(index);
        child->setGeometry(position * step, position * step, size.width(), size.height());
        m_childNormal[static_cast<std::size_t>(index)] = child->geometry();
    };
    for (int i = TriadsStatsChild; i >= GroupStatsChild; --i) {
        place(i, i);
        ChildWindow(i)->show();
    }
    place(FiltersChild, FiltersChild);
    ChildWindow(FiltersChild)->showMaximized();
    m_mdi->setActiveSubWindow(ChildWindow(FiltersChild));
    UpdateCommands();
}

QSize CMainFrame::FiltersMinimumSize() const {
    QMdiSubWindow* filters = ChildWindow(FiltersChild);
    if (!filters || !filters->widget()) return {};
    // Its two lists and buttons side by side, plus the child's frame and title.
    const QSize inner = filters->widget()->minimumSizeHint().expandedTo(FiltersUsableSize);
    const QSize frame = filters->size() - filters->widget()->size();
    return inner + (frame.isValid() ? frame : QSize());
}

std::vector<QMdiSubWindow*> CMainFrame::ArrangedChildren() const {
    std::vector<QMdiSubWindow*> shown;
    for (QMdiSubWindow* child : m_mdi->subWindowList(QMdiArea::StackingOrder))
        if (child->isVisible() && !child->isMinimized()) shown.push_back(child);
    return shown;
}

void CMainFrame::CascadeChildren() {
    // Each child a title bar lower and to the right, as large as the area leaves, the filters window
    // never below its usable size.
    const std::vector<QMdiSubWindow*> children = ArrangedChildren();
    if (children.empty()) return;
    const QSize area = m_mdi->viewport()->size();
    const int step = std::max(20, style()->pixelMetric(QStyle::PM_TitleBarHeight));
    const int n = static_cast<int>(children.size());
    const QSize size(std::max(area.width() - (n - 1) * step, area.width() * 2 / 3),
                     std::max(area.height() - (n - 1) * step, area.height() * 2 / 3));
    int position = 0;
    for (QMdiSubWindow* child : children) {
        if (child->isMaximized()) child->showNormal();
        QSize own = size;
        if (child == ChildWindow(FiltersChild)) own = own.expandedTo(FiltersMinimumSize());
        child->setGeometry(position * step, position * step, own.width(), own.height());
        child->raise();
        ++position;
    }
    m_mdi->setActiveSubWindow(children.back());
}

void CMainFrame::TileChildren() {
    std::vector<QMdiSubWindow*> children = ArrangedChildren();
    if (children.empty()) return;
    for (QMdiSubWindow* child : children)
        if (child->isMaximized()) child->showNormal();
    const QRect area(QPoint(0, 0), m_mdi->viewport()->size());
    QMdiSubWindow* filters = ChildWindow(FiltersChild);
    const auto it = std::find(children.begin(), children.end(), filters);
    QRect rest = area;
    if (it != children.end()) {
        // The filters window takes the left part at its usable size, the views share the rest.
        children.erase(it);
        const int width = children.empty() ? area.width()
                                           : std::max(FiltersMinimumSize().width(), area.width() / 2);
        filters->setGeometry(0, 0, std::min(width, area.width()), area.height());
        rest.setLeft(std::min(width, area.width() - 1));
    }
    const int n = static_cast<int>(children.size());
    if (n > 0) {
        const int columns = rest.width() >= 2 * 280 && n > 2 ? 2 : 1;
        const int rows = (n + columns - 1) / columns;
        for (int i = 0; i < n; ++i) {
            const int col = i / rows, row = i % rows;
            const int x0 = rest.left() + rest.width() * col / columns;
            const int x1 = rest.left() + rest.width() * (col + 1) / columns;
            const int y0 = rest.top() + rest.height() * row / rows;
            const int y1 = rest.top() + rest.height() * (row + 1) / rows;
            children[static_cast<std::size_t>(i)]->setGeometry(x0, y0, x1 - x0, y1 - y0);
        }
    }
}

CStatisticsView* CMainFrame::StatisticsView(int childIndex) const {
    if (childIndex < GroupStatsChild || childIndex > TriadsStatsChild) return nullptr;
    QMdiSubWindow* child = ChildWindow(childIndex);
    return child ? qobject_cast<CStatisticsView*>(child->widget()) : nullptr;
}

int CMainFrame::ChildIndexOf(const QMdiSubWindow* window) const {
    for (int i = 0; i < ChildWindowCount; ++i)
        if (window && m_children[static_cast<std::size_t>(i)] == window) return i;
    return -1;
}

int CMainFrame::ActiveChildIndex() const {
    return m_mdi ? ChildIndexOf(m_mdi->activeSubWindow()) : -1;
}

void CMainFrame::BringChildToFront(int index) {
    QMdiSubWindow* child = index >= 0 && index < ChildWindowCount ? ChildWindow(index) : nullptr;
    // A minimized child can still be the active one; it is shown all the same.
    if (!child || (child == m_mdi->activeSubWindow() && !child->isMinimized())) return;
    if (child->isMinimized()) child->showNormal();
    m_mdi->setActiveSubWindow(child);
    child->widget()->setFocus();
    UpdateCommands();
}

std::vector<int> CMainFrame::ChildOrder() const {
    // Stacking order lists the bottom window first; walk down from the active child, wrapping around.
    const QList<QMdiSubWindow*> stack = m_mdi->subWindowList(QMdiArea::StackingOrder);
    std::vector<int> order;
    if (stack.isEmpty()) return order;
    qsizetype start = stack.indexOf(m_mdi->activeSubWindow());
    if (start < 0) start = stack.size() - 1;
    for (qsizetype i = 0; i < stack.size(); ++i) {
        const qsizetype at = (start - i + stack.size()) % stack.size();
        const int index = ChildIndexOf(stack[at]);
        if (index >= 0) order.push_back(index);
    }
    return order;
}

QString CMainFrame::WindowOrderText() const {
    return Q(FormatWindowOrder(ChildOrder()));
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    CloseChartsForModal(watched, event);
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier && widget->window() != this &&
            widget->window() != m_help) {
            OnHelp();
            return true;
        }
    }
    auto* child = qobject_cast<QMdiSubWindow*>(watched);
    const int index = ChildIndexOf(child);
    if (index >= 0) {
        switch (event->type()) {
            case QEvent::Close:
                if (!m_closing) {
                    event->ignore();
                    return true;
                }
                break;
            case QEvent::Move:
            case QEvent::Resize:
                // Remember the normal rectangle; maximized and minimized sizes are not the window's own.
                if (!child->isMaximized() && !child->isMinimized() && child->isVisible())
                    m_childNormal[static_cast<std::size_t>(index)] = child->geometry();
                break;
            default:
                break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::DisableDateControls() {
    m_drawsBar->SetDatesEnabled(false);
}

}  // namespace tessor
