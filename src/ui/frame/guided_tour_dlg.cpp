/*
 * Shows the bundled tour pages, ":/help/tour1.html", "tour2.html" and on, in a browser with Back,
 * Next and Close buttons. The constructor counts the pages once and opens page 1; ShowPage keeps
 * the page number in range and enables Back and Next to match it.
 */
#include "ui/frame/guided_tour_dlg.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/common/dialog_place.h"
#include "ui/common/strings.h"
#include "ui/frame/help_topics.h"

namespace tessor {

namespace {
QString TourPage(int page) {
    return QStringLiteral(":/help/tour%1.html").arg(page);
}
}  // namespace

CGuidedTourDlg::CGuidedTourDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(str::Tr(str::TourTitle));
    while (QFile::exists(TourPage(m_pages + 1))) ++m_pages;
    m_browser = new QTextBrowser(this);
    // Clicking a link in a tour page loads nothing.
    m_browser->setOpenLinks(false);
    m_browser->document()->setDefaultStyleSheet(HelpStyleSheet());
    m_back = new QPushButton(str::Tr(str::TourBack), this);
    m_next = new QPushButton(str::Tr(str::TourNext), this);
    auto* close = new QPushButton(str::Tr(str::Close), this);
    m_back->setAutoDefault(false);
    close->setAutoDefault(false);
    m_next->setDefault(true);
    connect(m_back, &QPushButton::clicked, this, [this] { ShowPage(m_page - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { ShowPage(m_page + 1); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_back);
    buttons->addWidget(m_next);
    buttons->addSpacing(12);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser, 1);
    layout->addLayout(buttons);
    resize(520, 380);
    ShowPage(1);
}

void CGuidedTourDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    PlaceLowInFrame(this);
}

void CGuidedTourDlg::ShowPage(int page) {
    // With no tour pages nothing is loaded and m_page stays 0.
    if (m_pages == 0) return;
    // ShowPage(0) shows page 1; ShowPage(9) with 3 pages shows page 3.
    m_page = std::clamp(page, 1, m_pages);
    // Prefixing "qrc" turns ":/help/tour2.html" into the resource URL "qrc:/help/tour2.html".
    m_browser->setSource(QUrl(QStringLiteral("qrc") + TourPage(m_page)));
    m_back->setEnabled(m_page > 1);
    m_next->setEnabled(m_page < m_pages);
}

}  // namespace tessor
