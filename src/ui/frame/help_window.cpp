#include "ui/frame/help_window.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/common/strings.h"

namespace tessor {

namespace {
const QString ContentsPage = QStringLiteral("qrc:/help/contents.html");
const QString IndexPage = QStringLiteral("qrc:/help/index.html");
}  // namespace

CHelpWindow::CHelpWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(str::Tr(str::HelpTitle));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    m_browser = new QTextBrowser(this);
    m_browser->setOpenExternalLinks(true);
    auto* contents = new QPushButton(str::Tr(str::HelpContentsButton), this);
    auto* index = new QPushButton(str::Tr(str::HelpIndexButton), this);
    auto* back = new QPushButton(str::Tr(str::HelpBack), this);
    auto* close = new QPushButton(str::Tr(str::Close), this);
    for (auto* b : {contents, index, back, close}) b->setAutoDefault(false);
    back->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, &CHelpWindow::ShowContents);
    connect(index, &QPushButton::clicked, this, &CHelpWindow::ShowIndex);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(index);
    buttons->addWidget(back);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser, 1);
    resize(620, 520);
}

QString CHelpWindow::TopicPage(int topic) {
    const QString page = QStringLiteral("qrc:/help/topic%1.html").arg(topic);
    return QFile::exists(page.mid(3)) ? page : ContentsPage;
}

void CHelpWindow::ShowPage(const QString& page) {
    m_browser->setSource(QUrl(page));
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
