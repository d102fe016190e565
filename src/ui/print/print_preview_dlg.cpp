/*
 * Builds a preview window around Qt's QPrintPreviewWidget with a tool bar of page, zoom, view-mode
 * and (when allowed) orientation actions. Every action made by the local `add` helper runs its own
 * step and then Refresh, which keeps the page spin box, the "page of" label, the zoom percentage
 * and the enabled state of the navigation buttons in step with the widget. The request's paint
 * function is moved into the widget's paintRequested handler, so the document is drawn whenever
 * the widget lays out its pages. "&Print" accepts the dialog and Close rejects it, so accepted
 * means going on to the printer.
 */
#include "ui/print/print_preview_dlg.h"

#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/common/strings.h"
#include "ui/print/print_strings.h"

namespace tessor {

namespace {

// Qt's print support carries the icons of its own preview dialog.
QIcon PreviewIcon(const char* name) {
    // The icons come from Qt's own resources; when a file is not there, an empty icon is returned
    // rather than a broken one.
    const QString path = QStringLiteral(":/qt-project.org/dialogs/qprintpreviewdialog/images/%1-24.png")
                             .arg(QLatin1String(name));
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

}  // namespace

CPrintPreviewDlg::CPrintPreviewDlg(QPrinter* printer, PreviewRequest request, QWidget* parent)
    : QDialog(parent), m_firstPage(std::max(1, request.firstPage)) {
    setWindowTitle(str::Format(str::PreviewTitle, request.documentName.toStdString()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setIconSize(QSize(24, 24));
    m_preview = new QPrintPreviewWidget(printer, this);
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this,
            [paint = std::move(request.paint)](QPrinter* p) { paint(p); });

    // Each action gets the translated text, the raw text id as object name (which is how Action
    // finds it later) and a tooltip without the '&' mnemonic marker. The step is connected before
    // Refresh, so Refresh sees the page or zoom the step has just set.
    const auto add = [&](const char* textId, const char* icon, auto slot) {
        QAction* a = bar->addAction(PreviewIcon(icon), str::Tr(textId));
        a->setObjectName(QString::fromLatin1(textId));
        a->setToolTip(str::Tr(textId).remove(QLatin1Char('&')));
        connect(a, &QAction::triggered, this, slot);
        connect(a, &QAction::triggered, this, &CPrintPreviewDlg::Refresh);
        return a;
    };
    add(str::PreviewFirstPage, "go-first", [this] { m_preview->setCurrentPage(1); });
    // Refresh disables Previous on page 1 and Next on the last page, so these never ask for a page
    // outside the document.
    add(str::PreviewPreviousPage, "go-previous", [this] { m_preview->setCurrentPage(CurrentPage() - 1); });
    m_page = new QSpinBox(bar);
    m_page->setRange(1, 1);
    // With keyboard tracking off, the value changes only on Enter or when focus leaves, so typing
    // "12" does not jump to page 1 first.
    m_page->setKeyboardTracking(false);
    m_page->setAccessibleName(str::Tr(str::PreviewPageOf));
    bar->addWidget(m_page);
    m_pageCount = new QLabel(bar);
    m_pageCount->setContentsMargins(4, 0, 4, 0);
    bar->addWidget(m_pageCount);
    add(str::PreviewNextPage, "go-next", [this] { m_preview->setCurrentPage(CurrentPage() + 1); });
    add(str::PreviewLastPage, "go-last", [this] { m_preview->setCurrentPage(PageCount()); });
    bar->addSeparator();
    add(str::PreviewFitWidth, "zoom-fit-width", [this] { m_preview->fitToWidth(); });
    add(str::PreviewFitPage, "zoom-fit-page", [this] { m_preview->fitInView(); });
    add(str::PreviewZoomOut, "zoom-out", [this] { m_preview->zoomOut(); });
    m_zoom = new QLabel(bar);
    // The width fits "0000%" plus a margin, so the tool bar does not shift when the zoom changes
    // between, say, 75% and 1200%.
    m_zoom->setMinimumWidth(m_zoom->fontMetrics().horizontalAdvance(QStringLiteral("0000%")) + 8);
    m_zoom->setAlignment(Qt::AlignCenter);
    bar->addWidget(m_zoom);
    add(str::PreviewZoomIn, "zoom-in", [this] { m_preview->zoomIn(); });
    bar->addSeparator();
    auto* views = new QActionGroup(this);
    // The view actions sit in an exclusive group, so exactly one mode is checked; single page is
    // checked at start.
    for (QAction* a : {add(str::PreviewOnePage, "view-pages-single", [this] { m_preview->setSinglePageViewMode(); }),
                       add(str::PreviewFacingPages, "view-pages-facing",
                           [this] { m_preview->setFacingPagesViewMode(); }),
                       add(str::PreviewAllPages, "view-pages-overview", [this] { m_preview->setAllPagesViewMode(); })}) {
        a->setCheckable(true);
        views->addAction(a);
    }
    Action(str::PreviewOnePage)->setChecked(true);
    if (request.orientationFree) {
        bar->addSeparator();
        auto* turns = new QActionGroup(this);
        QAction* portrait =
            add(str::PreviewPortrait, "layout-portrait", [this] { m_preview->setPortraitOrientation(); });
        QAction* landscape =
            add(str::PreviewLandscape, "layout-landscape", [this] { m_preview->setLandscapeOrientation(); });
        for (QAction* a : {portrait, landscape}) {
            a->setCheckable(true);
            turns->addAction(a);
        }
        (m_preview->orientation() == QPageLayout::Landscape ? landscape : portrait)->setChecked(true);
    }
    bar->addSeparator();
    if (request.offerPrint) {
        QAction* print = add(str::PrintButtonText, "printer", [this] { accept(); });
        print->setShortcut(QKeySequence::Print);
    }
    // Text only: a plain button at the end of the bar.
    QAction* close = bar->addAction(str::Tr(str::CloseButton), this, &QDialog::reject);
    close->setObjectName(QString::fromLatin1(str::CloseButton));

    layout->addWidget(bar);
    layout->addWidget(m_preview, 1);

    // The guard skips a page that is already current; Refresh blocks this box's signals, so its
    // own updates never come back here.
    connect(m_page, &QSpinBox::valueChanged, this, [this](int page) {
        if (page != CurrentPage()) m_preview->setCurrentPage(page);
    });
    // previewChanged fires after every layout, and m_shown makes the jump happen only once, at the
    // first layout that has pages. The page is clamped to the count, so asking for page 7 of a
    // 5-page document opens page 5.
    connect(m_preview, &QPrintPreviewWidget::previewChanged, this, [this] {
        // The first layout opens at the page asked for.
        if (!m_shown && PageCount() > 0) {
            m_shown = true;
            if (m_firstPage > 1) m_preview->setCurrentPage(std::min(m_firstPage, PageCount()));
        }
        Refresh();
    });
    m_preview->fitInView();

    // As large as the screen it opens on allows, leaving room for the window's frame.
    const QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    constexpr int FrameRoom = 48;
    // On a 1920×1040 available area the width is min(1896, 1000) = 1000 and the height max(240,
    // 992) = 992; the move then centres the window 12 px above the middle.
    resize(std::min(area.width() - FrameRoom / 2, 1000), std::max(240, area.height() - FrameRoom));
    move(area.center() - QPoint(width() / 2, height() / 2 + FrameRoom / 4));
    // The minimum is capped by the screen, so on a small screen it never exceeds the space
    // available.
    setMinimumSize(std::min(area.width(), 360), std::min(area.height(), 240));
    Refresh();
}

int CPrintPreviewDlg::PageCount() const {
    return m_preview->pageCount();
}

int CPrintPreviewDlg::CurrentPage() const {
    return m_preview->currentPage();
}

QAction* CPrintPreviewDlg::Action(const char* textId) const {
    return findChild<QAction*>(QString::fromLatin1(textId));
}

void CPrintPreviewDlg::Refresh() {
    // Before the first layout the widget reports 0 pages; treating that as 1 keeps the spin box
    // range 1..1 valid.
    const int pages = std::max(1, PageCount());
    const int current = std::clamp(CurrentPage(), 1, pages);
    {
        // Without the blocker, setRange or setValue would emit valueChanged and move the preview
        // from inside Refresh.
        const QSignalBlocker block(m_page);
        m_page->setRange(1, pages);
        m_page->setValue(current);
    }
    m_pageCount->setText(str::Format(str::PreviewPageOf, pages));
    // A zoom factor of 1.25 shows as "125%".
    m_zoom->setText(QStringLiteral("%1%").arg(qRound(m_preview->zoomFactor() * 100)));
    // On page 3 of 3, First and Previous are enabled while Next and Last are disabled.
    for (const char* id : {str::PreviewFirstPage, str::PreviewPreviousPage})
        Action(id)->setEnabled(current > 1);
    for (const char* id : {str::PreviewNextPage, str::PreviewLastPage}) Action(id)->setEnabled(current < pages);
}

}  // namespace tessor
