// The help pages: every link leads somewhere, every page is reachable, every window and dialog has a
// page, F1 opens the page of what has the focus, in front of a modal dialog, and the search finds pages.

#include <QDirIterator>
#include <QFile>
#include <QMdiArea>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>

#include <set>

#include "ui/filters/build_options_dlg.h"
#include "ui/frame/command_ids.h"
#include "ui/frame/help_topics.h"
#include "ui/frame/help_window.h"
#include "ui/history/lottery_settings_dlg.h"
#include "ui_session.h"

using namespace tessor;
using namespace tessor::test;

namespace {

QString ReadResource(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Whether "page.html#anchor" names a bundled page (and, with an anchor, an anchor on it).
bool PageExists(const QString& target) {
    const QString page = target.section(QLatin1Char('#'), 0, 0);
    const QString anchor = target.section(QLatin1Char('#'), 1);
    const QString html = ReadResource(QStringLiteral(":/help/") + page);
    if (html.isEmpty()) return false;
    return anchor.isEmpty() || html.contains(QStringLiteral("name=\"%1\"").arg(anchor)) ||
           html.contains(QStringLiteral("id=\"%1\"").arg(anchor));
}

QStringList Links(const QString& html) {
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    QStringList links;
    for (auto it = href.globalMatch(html); it.hasNext();) links << it.next().captured(1);
    return links;
}

// Every source file of the windowed program.
QStringList UiSources() {
    QStringList texts;
    QDirIterator it(QStringLiteral(TESSOR_SOURCE_DIR "/src/ui"),
                    {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) texts << ReadResource(it.next());
    return texts;
}

}  // namespace

class HelpTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        m_tmp = std::make_unique<TempWork>();
        QVERIFY(m_tmp->tmp.isValid());
    }
    void cleanup() { m_tmp.reset(); }

    // Walks every link from the contents: none is broken and every page (but the tour's) is reached.
    void everyLinkLeadsToAPageAndEveryPageIsReached() {
        QStringList all;
        QDirIterator it(QStringLiteral(":/help"), {QStringLiteral("*.html")}, QDir::Files);
        while (it.hasNext()) all << it.next().section(QLatin1Char('/'), -1);
        QVERIFY(all.contains(QStringLiteral("contents.html")));

        QSet<QString> reached{QStringLiteral("contents.html")};
        QStringList queue{QStringLiteral("contents.html")};
        while (!queue.isEmpty()) {
            const QString page = queue.takeFirst();
            for (const QString& link : Links(ReadResource(QStringLiteral(":/help/") + page))) {
                if (link.startsWith(QLatin1String("http"))) continue;
                QVERIFY2(PageExists(link), qPrintable(page + QStringLiteral(" -> ") + link));
                const QString target = link.section(QLatin1Char('#'), 0, 0);
                if (!reached.contains(target)) {
                    reached.insert(target);
                    queue << target;
                }
            }
        }
        for (const QString& page : all)
            if (!page.startsWith(QLatin1String("tour")))
                QVERIFY2(reached.contains(page), qPrintable(page + QStringLiteral(" is not reached")));
    }

    // Every page the program names exists: the class table, the child windows, the topic numbers the
    // code sets, and every dialog class of the program has a row.
    void everyHelpIdHasAPage() {
        for (const auto& [cls, page] : HelpClassPages()) QVERIFY2(PageExists(QString::fromLatin1(page)), cls);
        for (const char* key :
             {"Filters", "GroupStats", "DrawsStats", "NumberStats", "PairsStats", "TriadsStats"})
            QVERIFY2(PageExists(HelpPageOfChild(QString::fromLatin1(key))), key);

        static const QRegularExpression topicUse(
            QStringLiteral("(?:SetHelpContext\\(|HelpTopic = |HelpTopic\\()(\\d+)"));
        static const QRegularExpression dialogClass(QStringLiteral("class (C\\w+) final : public QDialog"));
        std::set<int> topics{8, 9, 12, 13, 16, 17};  // the Help menu's topic commands
        for (const QString& text : UiSources()) {
            for (auto it = topicUse.globalMatch(text); it.hasNext();)
                topics.insert(it.next().captured(1).toInt());
            for (auto it = dialogClass.globalMatch(text); it.hasNext();) {
                const QString cls = QStringLiteral("tessor::") + it.next().captured(1);
                QVERIFY2(!HelpPageOfClass(qPrintable(cls)).isEmpty(),
                         qPrintable(cls + QStringLiteral(" has no page")));
            }
        }
        for (int topic : topics)
            QVERIFY2(!HelpPageOfTopic(topic).isEmpty(), qPrintable(QString::number(topic)));
    }

    void searchFindsPagesWithEveryWord() {
        auto pages = [](const QString& query) {
            QStringList names;
            for (const HelpSearchHit& hit : SearchHelp(query)) names << hit.page;
            return names;
        };
        QVERIFY(pages(QStringLiteral("GUARANTEE")).contains(QStringLiteral("reduce.html")));
        const QStringList both = pages(QStringLiteral("guarantee calibrating"));
        QVERIFY(!both.contains(QStringLiteral("reduce.html")));
        QVERIFY(pages(QStringLiteral("xyzzy")).isEmpty());
        QVERIFY(pages(QStringLiteral("Welcome")).isEmpty());  // the tour's pages are not help pages

        CHelpWindow help;
        help.Search(QStringLiteral("guarantee"));
        QVERIFY(help.Browser()->toHtml().contains(QStringLiteral("qrc:/help/reduce.html")));
    }

    // F1 answers for the window with the focus: each statistics view its own page, whatever the last
    // topic was; a modal dialog gets its page in front of it.
    void f1OpensThePageOfWhatHasTheFocus() {
        Session s(m_tmp->work, m_tmp->ini);
        QVERIFY(s.Start());
        CMainFrame& f = s.Frame();
        f.SetHelpContext(9);
        f.BringChildToFront(CMainFrame::NumberStatsChild);
        f.ChildWindow(CMainFrame::NumberStatsChild)->widget()->setFocus();
        QCOMPARE(f.HelpPageNow(), QStringLiteral("statistics.html#number"));
        f.Execute(cmd::Help);
        QVERIFY(f.HelpWindow());
        QCOMPARE(f.HelpWindow()->Browser()->source().toString(),
                 QStringLiteral("qrc:/help/statistics.html#number"));
        f.BringChildToFront(CMainFrame::FiltersChild);
        s.Window().setFocus();
        QCOMPARE(f.HelpPageNow(), QStringLiteral("topic8.html"));

        // In Build Options, F1 shows the options' page above the dialog, which keeps the input.
        QString shown;
        bool inFront = false;
        WhenModal<CBuildOptionsDlg>([&](CBuildOptionsDlg* dlg) {
            QTest::keyClick(dlg->focusWidget() ? dlg->focusWidget() : dlg, Qt::Key_F1);
            CHelpWindow* help = f.HelpWindow();
            if (help) {
                shown = help->Browser()->source().toString();
                inFront = help->parentWidget() == dlg && help->isVisible();
            }
            dlg->reject();
        });
        s.Window().ShowBuildOptions();
        QCOMPARE(shown, QStringLiteral("qrc:/help/topic9.html#options"));
        QVERIFY(inFront);
    }

    // A dialog's "Help" button opens the dialog's page as F1 does.
    void helpButtonOpensTheDialogsPage() {
        Session s(m_tmp->work, m_tmp->ini);
        QVERIFY(s.Start());
        QString shown;
        WhenModal<CLotterySettingsDlg>([&](CLotterySettingsDlg* dlg) {
            for (QPushButton* b : dlg->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("Help")) b->click();
            if (CHelpWindow* help = s.Frame().HelpWindow()) shown = help->Browser()->source().toString();
            dlg->reject();
        });
        s.Frame().Execute(cmd::EditLottery);
        QCOMPARE(shown, QStringLiteral("qrc:/help/lottery.html"));
    }

  private:
    std::unique_ptr<TempWork> m_tmp;
};

QTEST_MAIN(HelpTest)
#include "help_test.moc"
