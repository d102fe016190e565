/*
 * Shows bundled help pages in a text browser with Contents, Index, Back and Close buttons and a
 * search row. Each way in, by topic number, by page name, contents, index or a search, ends by
 * showing, raising and activating the window, so the call brings the window forward even when it
 * is already open. Search builds its results page from SearchHelp, each hit a link to a
 * "qrc:/help" page.
 */
#include "ui/frame/help_window.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/common/strings.h"
#include "ui/frame/help_strings.h"
#include "ui/frame/help_topics.h"

namespace tessor {

namespace {
const QString ContentsPage = QStringLiteral("qrc:/help/contents.html");
const QString IndexPage = QStringLiteral("qrc:/help/index.html");
}  // namespace

CHelpWindow::CHelpWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(str::Tr(str::HelpTitle));
    // Adds minimize and maximize buttons to the dialog's title bar.
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    m_browser = new QTextBrowser(this);
    // Links to outside addresses open in the system's browser; "qrc:" links load in this browser.
    m_browser->setOpenExternalLinks(true);
    m_browser->document()->setDefaultStyleSheet(HelpStyleSheet());
    auto* contents = new QPushButton(str::Tr(str::HelpContentsButton), this);
    auto* index = new QPushButton(str::Tr(str::HelpIndexButton), this);
    auto* back = new QPushButton(str::Tr(str::HelpBack), this);
    auto* close = new QPushButton(str::Tr(str::Close), this);
    for (auto* b : {contents, index, back, close}) b->setAutoDefault(false);
    back->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, &CHelpWindow::ShowContents);
    connect(index, &QPushButton::clicked, this, &CHelpWindow::ShowIndex);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    // Back is enabled only while the browser has history to go back to.
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    // close hides the dialog and keeps the object, so its page history is still there the next
    // time it is shown.
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    m_search = new QLineEdit(this);
    auto* searchLabel = new QLabel(str::Tr(str::HelpSearchLabel), this);
    searchLabel->setBuddy(m_search);
    auto* find = new QPushButton(str::Tr(str::HelpSearchButton), this);
    find->setAutoDefault(false);
    // Pressing Enter in the search box and clicking Find both run the search.
    connect(m_search, &QLineEdit::returnPressed, this, [this] { Search(m_search->text()); });
    connect(find, &QPushButton::clicked, this, [this] { Search(m_search->text()); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(index);
    buttons->addWidget(back);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(m_search, 1);
    searchRow->addWidget(find);
    layout->addLayout(searchRow);
    layout->addWidget(m_browser, 1);
    resize(620, 520);
}

QString CHelpWindow::TopicPage(int topic) {
    const QString page = QStringLiteral("qrc:/help/topic%1.html").arg(topic);
    // mid(3) drops "qrc" so QFile::exists checks ":/help/topicN.html"; a topic without a page,
    // such as 99, shows the contents.
    return QFile::exists(page.mid(3)) ? page : ContentsPage;
}

void CHelpWindow::ShowPage(const QString& page) {
    m_browser->setSource(QUrl(page));
    show();
    raise();
    activateWindow();
}

void CHelpWindow::ShowPageNamed(const QString& page) {
    // "filters.html#group" becomes "qrc:/help/filters.html#group", so the browser scrolls to the
    // anchor.
    ShowPage(page.isEmpty() ? ContentsPage : QStringLiteral("qrc:/help/") + page);
}

void CHelpWindow::Search(const QString& query) {
    const QString words = query.simplified();
    // A blank query does nothing and leaves the window as it is, hidden or shown.
    if (words.isEmpty()) return;
    // The results page is made here, so its links carry the full address of each page.
    QString html = QStringLiteral("<html><body style=\"font-family: sans-serif;\"><h2>%1</h2>")
                       .arg(str::Tr(str::HelpSearchResults).arg(words.toHtmlEscaped()));
    const auto hits = SearchHelp(words);
    if (hits.empty()) {
        // With no hits the heading is replaced by the "no page mentions" message.
        html = QStringLiteral("<html><body style=\"font-family: sans-serif;\"><p>%1</p>")
                   .arg(str::Tr(str::HelpSearchNothing).arg(words.toHtmlEscaped()));
    } else {
        html += QStringLiteral("<ul>");
        for (const HelpSearchHit& hit : hits)
            html += QStringLiteral("<li><a href=\"qrc:/help/%1\">%2</a></li>").arg(hit.page, hit.title);
        html += QStringLiteral("</ul>");
    }
    html += QStringLiteral("</body></html>");
    m_browser->setHtml(html);
    show();
    raise();
    activateWindow();
}

void CHelpWindow::ShowTopic(int topic) {
    ShowPage(TopicPage(topic));
}
void CHelpWindow::ShowContents() {
    ShowPage(ContentsPage);
}
void CHelpWindow::ShowIndex() {
    ShowPage(IndexPage);
}

}  // namespace tessor
