// The help pages: every link leads somewhere, every page is reachable, every window and dialog has a
// page, F1 opens the page of what has the focus, in front of a modal dialog, and the search finds pages.
// The names the pages and the wizard give to menus and controls are those the program shows.

#include <QAbstractButton>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QToolButton>

#include <map>
#include <set>

#include "filters/filter_category.h"
#include "ui/common/hint_band.h"
#include "ui/filters/build_options_dlg.h"
#include "ui/shell/command_ids.h"
#include "ui/frame/help_topics.h"
#include "ui/frame/help_window.h"
#include "ui/history/lottery_settings_dlg.h"
#include "ui/print/print_controller.h"
#include "ui/print/print_range_dlg.h"
#include "ui/reduce/reduction_setup_dlg.h"
#include "ui/updates/lottery_chooser_dlg.h"
#include "ui/updates/missing_history_dlg.h"
#include "ui/wizard/quick_start_wizard.h"
#include "ui/wizard/quick_start_wizard_dlg.h"
#include "ui/wizard/wizard_strings.h"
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

// A menu item's or control's text as a page names it: without its "&" marks and a closing "...".
QString NameOf(QString text) {
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    text = text.simplified();
    if (text.endsWith(QLatin1String("..."))) text.chop(3);
    return text.trimmed();
}

QString ClassOf(const QObject* o) {
    return QString::fromLatin1(o->metaObject()->className()).remove(QStringLiteral("tessor::"));
}

// A name marked on a page: <span class="menu">File &gt; Open Lottery</span> for a menu path,
// <span class="button">Load Set</span> for a button (check box, radio button) and
// <span class="control">Use:</span> for another named control (a label, a box), with data-dialog="CClass"
// when the page's section is not about that window.
struct MarkedName {
    QString page, kind, text, dialog, section;
};

std::vector<MarkedName> MarkedNames() {
    static const QRegularExpression span(
        QStringLiteral(
            "<span\\s+class=\"(menu|button|control)\"(?:\\s+data-dialog=\"([^\"]*)\")?\\s*>(.*?)</span>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression anchor(QStringLiteral("<a name=\"([^\"]+)\">"));
    std::vector<MarkedName> names;
    QDirIterator it(QStringLiteral(":/help"), {QStringLiteral("*.html")}, QDir::Files);
    while (it.hasNext()) {
        const QString page = it.next().section(QLatin1Char('/'), -1);
        const QString html = ReadResource(QStringLiteral(":/help/") + page);
        for (auto m = span.globalMatch(html); m.hasNext();) {
            const QRegularExpressionMatch hit = m.next();
            QString section = page;
            for (auto a = anchor.globalMatch(html.left(hit.capturedStart())); a.hasNext();)
                section = page + QLatin1Char('#') + a.next().captured(1);
            names.push_back({page, hit.captured(1),
                             QTextDocumentFragment::fromHtml(hit.captured(3)).toPlainText().simplified(),
                             hit.captured(2), section});
        }
    }
    return names;
}

// The menu bar as paths ("File > Print Lines > Send to Printer"): every item, and which are commands.
struct MenuTree {
    QSet<QString> paths;
    QStringList commands;
};

void WalkMenu(const QList<QAction*>& actions, const QString& prefix, MenuTree& tree) {
    static const QRegularExpression childEntry(QStringLiteral("^&\\d+ "));  // the Window menu's windows
    for (QAction* a : actions) {
        if (a->isSeparator() || childEntry.match(a->text()).hasMatch()) continue;
        const QString path =
            prefix.isEmpty() ? NameOf(a->text()) : prefix + QStringLiteral(" > ") + NameOf(a->text());
        tree.paths.insert(path);
        if (QMenu* menu = a->menu()) {
            emit menu->aboutToShow();  // the Window menu is filled as it opens
            WalkMenu(menu->actions(), path, tree);
        } else {
            tree.commands << path;
        }
    }
}

MenuTree MenusOf(QMainWindow& frame) {
    MenuTree tree;
    WalkMenu(frame.menuBar()->actions(), QString(), tree);
    return tree;
}

// The names of the controls of every window shown while it runs, by the window's class; windows that are
// not shown by themselves (the frame, the filters window) are recorded on request. Modal dialogs are
// closed as they open unless a plan says what to do with the next one of their class; progress windows
// that end by themselves are left alone.
class DialogTour final : public QObject {
  public:
    using Plan = std::function<void(QWidget*)>;
    std::map<QString, QSet<QString>> buttons, controls;
    std::multimap<QString, Plan> plans;
    QSet<QString> leaveAlone;

    DialogTour() {
        qApp->installEventFilter(this);
        connect(&m_timer, &QTimer::timeout, this, &DialogTour::Tick);
        m_timer.start(20);
    }
    ~DialogTour() override { qApp->removeEventFilter(this); }

    void Record(QWidget* window, const QString& cls) {
        QSet<QString>& b = buttons[cls];
        QSet<QString>& c = controls[cls];
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) b << NameOf(button->text());
        for (QLabel* label : window->findChildren<QLabel*>())
            for (const QString& line : label->text().split(QLatin1Char('\n'))) c << NameOf(line);
        for (QGroupBox* box : window->findChildren<QGroupBox*>()) c << NameOf(box->title());
        c += b;
    }

    // Runs a step, then waits until its windows have closed.
    bool Run(const std::function<void()>& step) {
        step();
        return QTest::qWaitFor(
            [this] {
                CloseModeless();
                return !QApplication::activeModalWidget() && !AnyVisible(true);
            },
            60000);
    }

    static void Close(QWidget* w) {
        if (auto* dlg = qobject_cast<QDialog*>(w))
            dlg->reject();
        else
            w->close();
    }
    static void Click(QWidget* w, const QString& name) {
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (NameOf(b->text()) == name && b->isEnabled()) return b->click();
        qWarning("no button %s in %s", qPrintable(name), qPrintable(ClassOf(w)));
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show)
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow()) Record(w, ClassOf(w));
        return false;
    }

  private:
    bool AnyVisible(bool progressOnly) const {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && qobject_cast<QDialog*>(w) &&
                leaveAlone.contains(ClassOf(w)) == progressOnly)
                return true;
        return false;
    }
    void CloseModeless() {
        if (QApplication::activeModalWidget()) return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && qobject_cast<QDialog*>(w) && !leaveAlone.contains(ClassOf(w))) Close(w);
    }
    void Tick() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || m_busy.contains(modal)) return;
        const QString cls = ClassOf(modal);
        if (leaveAlone.contains(cls)) return;
        m_busy.insert(modal);
        Plan plan = [](QWidget* w) { Close(w); };
        if (auto it = plans.find(cls); it != plans.end()) {
            plan = it->second;
            plans.erase(it);
        }
        // Run outside the timer: a plan may open a modal dialog of its own.
        QTimer::singleShot(0, modal, [this, modal, plan] {
            QPointer<QWidget> guard(modal);
            plan(modal);
            if (guard) m_busy.remove(modal);
        });
    }

    QTimer m_timer;
    QSet<QWidget*> m_busy;
};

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

    // Whole phrases in quotes; the page whose title is the query comes first.
    void searchFindsPhrasesAndRanksTheTitleFirst() {
        auto pages = [](const QString& query) {
            QStringList names;
            for (const HelpSearchHit& hit : SearchHelp(query)) names << hit.page;
            return names;
        };
        const QStringList words = pages(QStringLiteral("line editor"));
        const QStringList phrase = pages(QStringLiteral("\"line editor\""));
        QVERIFY(words.contains(QStringLiteral("numbers.html")));  // "line" and "editor", apart
        QVERIFY(!phrase.contains(QStringLiteral("numbers.html")));
        for (const QString& page : phrase) QVERIFY(words.contains(page));
        QVERIFY(phrase.contains(QStringLiteral("menus.html")));
        QCOMPARE(pages(QStringLiteral("\"filter   file\"")).isEmpty(), false);  // blanks as in the text

        const struct {
            const char* query;
            const char* first;
        } titles[] = {
            {"line editor", "topic12.html"},
            {"hot and cold filters", "topic67.html"},
            {"Hot Number Sets", "hotsets.html"},
            {"reducing a list", "reduce.html"},
            {"winning filter sets", "winningfilters.html"},
        };
        for (const auto& t : titles) {
            const QStringList hits = pages(QString::fromLatin1(t.query));
            QVERIFY2(!hits.isEmpty() && hits.first() == QLatin1String(t.first),
                     qPrintable(QString::fromLatin1(t.query) + QStringLiteral(": ") +
                                hits.join(QLatin1Char(' '))));
        }
    }

    // Every menu path a page or tour page names is in the menu bar, and every command of the menu bar is
    // named on some page (a submenu named whole names its items).
    void menuPathsOnPagesAreTheMenuBars() {
        Session s(m_tmp->work, m_tmp->ini);
        QVERIFY(s.Start());
        const MenuTree menus = MenusOf(s.Frame());
        QVERIFY(menus.commands.size() > 50);
        QSet<QString> named;
        int marked = 0;
        for (const MarkedName& n : MarkedNames()) {
            if (n.kind != QLatin1String("menu")) continue;
            ++marked;
            named << n.text;
            QVERIFY2(
                menus.paths.contains(n.text),
                qPrintable(n.page + QStringLiteral(": the menus have no \"") + n.text + QLatin1Char('"')));
        }
        QVERIFY(marked > 100);
        // The tour ends at the quick start wizard.
        int last = 1;
        while (QFile::exists(QStringLiteral(":/help/tour%1.html").arg(last + 1))) ++last;
        bool wizardLast = false;
        for (const MarkedName& n : MarkedNames())
            wizardLast = wizardLast || (n.page == QStringLiteral("tour%1.html").arg(last) &&
                                        n.text == QLatin1String("Filters > Quick Start Wizard"));
        QVERIFY(wizardLast);
        for (const QString& command : menus.commands) {
            const QString parent = command.section(QStringLiteral(" > "), 0, -2);
            QVERIFY2(
                named.contains(command) || (parent.contains(QStringLiteral(" > ")) && named.contains(parent)),
                qPrintable(command + QStringLiteral(" is named on no help page")));
        }

        // The wizard's pages send the player to menus of this bar.
        static const QRegularExpression menuWord(QStringLiteral("the (\\w[\\w ]*) menu"));
        const QSet<QString> topMenus = [&] {
            QSet<QString> top;
            for (QAction* a : s.Frame().menuBar()->actions()) top << NameOf(a->text());
            return top;
        }();
        int menusNamed = 0;
        for (const auto& texts :
             {std::vector<const char*>(std::begin(str::WizardPage0), std::end(str::WizardPage0)),
              std::vector<const char*>(std::begin(str::WizardPage1), std::end(str::WizardPage1)),
              std::vector<const char*>(std::begin(str::WizardPage5), std::end(str::WizardPage5))})
            for (const char* line : texts)
                for (auto m = menuWord.globalMatch(str::Tr(line)); m.hasNext(); ++menusNamed) {
                    const QString menu = m.next().captured(1);
                    QVERIFY2(topMenus.contains(menu),
                             qPrintable(QStringLiteral("the wizard names a ") + menu + " menu"));
                }
        QCOMPARE(menusNamed, 2);
    }

    // Opens the windows and dialogs the pages talk about, as a player reaches them, and checks every
    // button and control a page or a wizard hint names against the window it names it in.
    void controlNamesOnPagesAreThoseOfTheirWindows() {
        Session s(m_tmp->work, m_tmp->ini);
        QVERIFY(s.Start());
        CMainFrame& f = s.Frame();
        CFiltersWindow& w = s.Window();
        DialogTour tour;
        tour.leaveAlone = {QStringLiteral("CBuildProgressDlg"), QStringLiteral("CWinningSetsProgressDlg"),
                           QStringLiteral("CReducingDlg"), QStringLiteral("CWinningLinesDlg")};
        tour.Record(&f, QStringLiteral("CMainFrame"));
        tour.Record(&w, QStringLiteral("CFiltersWindow"));
        auto click = [](const QString& name) { return [name](QWidget* d) { DialogTour::Click(d, name); }; };
        auto plan = [&](const char* cls, DialogTour::Plan p) {
            tour.plans.insert({QString::fromLatin1(cls), p});
        };
        auto run = [&](const std::function<void()>& step) { return tour.Run(step); };

        // The menus' dialogs.
        plan("CLotterySettingsDlg", click(QStringLiteral("Coupon Layout")));
        QVERIFY(run([&] { f.Execute(cmd::EditLottery); }));
        plan("CLotterySettingsDlg", click(QStringLiteral("Play on Selected Days Only")));
        QVERIFY(run([&] { f.Execute(cmd::EditLottery); }));
        for (int id : {cmd::NewFilterFile, cmd::ExportWorkingFile, cmd::UpdateSource, cmd::HelpContents,
                       cmd::GuidedTour, cmd::About, cmd::WinningNumbers, cmd::LineAnalyser})
            QVERIFY(run([&] { f.Execute(id); }));
        QVERIFY(run([&] {
            CLotteryChooserDlg chooser({QStringLiteral("Demo Lotto 6/49")}, 0, &f);
            chooser.exec();
            CMissingHistoryDlg missing(&f);
            missing.exec();
        }));
        QVERIFY(run([&] { w.EditUserRanges(category::UserWidth); }));
        plan("CHotColdDlg", click(QStringLiteral("Hot Filters")));
        QVERIFY(run([&] { f.Execute(cmd::HotColdFilters); }));
        plan("CWinningFiltersDlg", click(QStringLiteral("Set Up")));
        QVERIFY(run([&] { f.Execute(cmd::WinningFilters); }));
        plan("CQuickStartWizardDlg",
             [](QWidget* d) { qobject_cast<CQuickStartWizardDlg*>(d)->ActionButton()->click(); });
        QVERIFY(run([&] { f.Execute(cmd::QuickStartWizard); }));

        // The filters window's editors.
        plan("CWinningNumbersDlg", [](QWidget* d) {
            // A short range keeps the search quick.
            for (QComboBox* box : d->findChildren<QComboBox*>())
                if (box->count() > 60 && box->itemText(0) == QLatin1String("Last Draw"))
                    box->setCurrentIndex(59);
            DialogTour::Click(d, QStringLiteral("Winning Sets"));
        });
        QVERIFY(run([&] { w.AddCategory(category::NumberSets); }));
        plan("CWinningNumbersDlg", click(QStringLiteral("New Pair")));
        QVERIFY(run([&] { w.AddCategory(category::NumberPairs); }));
        QVERIFY(run([&] { w.AddCategory(category::NumberTriads); }));
        QVERIFY(run([&] { w.EditHistoryFilter(); }));
        QVERIFY(run([&] { w.AddCategory(category::OddEven); }));
        w.ClearFilters(true);
        w.AddGroup(category::OddEven, 0);
        w.AddGroup(category::LowHigh, 0);
        QVERIFY(run([&] { w.Build(); }));
        QVERIFY(WaitForBuild(w));
        QVERIFY(run([&] { w.SaveFilterSet(); }));

        // The lines' windows, over 210 lines.
        std::vector<Line> lines;
        for (int a = 1; a <= 5; ++a)
            for (int b = a + 1; b <= 6; ++b)
                for (int c = b + 1; c <= 7; ++c)
                    for (int d = c + 1; d <= 8; ++d)
                        for (int e = d + 1; e <= 9; ++e)
                            for (int g = e + 1; g <= 10; ++g)
                                lines.push_back(Line{std::uint8_t(a), std::uint8_t(b), std::uint8_t(c),
                                                     std::uint8_t(d), std::uint8_t(e), std::uint8_t(g), 0,
                                                     0});
        w.Engine().Lines().Clear();
        for (const Line& l : lines) QVERIFY(w.Engine().Lines().Append(l));
        w.SetLines(qint64(lines.size()), "Untitled");
        plan("CSelectedLinesDlg", click(QStringLiteral("Check Lines")));
        QVERIFY(run([&] { w.Button(CFiltersWindow::ViewLinesButtonId)->click(); }));
        plan("CLineEditorDlg", click(QStringLiteral("Add Line")));
        QVERIFY(run([&] { f.Execute(cmd::LineEditor); }));
        plan("CLineEditorDlg", click(QStringLiteral("Copy")));
        QVERIFY(run([&] { f.Execute(cmd::LineEditor); }));
        QVERIFY(run([&] { f.Execute(cmd::SaveCurrentLines); }));
        plan("CHistoryDlg", click(QStringLiteral("Add Line")));
        QVERIFY(run([&] { f.Execute(cmd::History); }));
        QVERIFY(run([&] {
            PrintDevices devices;
            devices.AskCouponsOrText(&f);
            CPrintRangeDlg range(CPrintRangeDlg::Kind::Coupons, 3, s.prompt, &f);
            range.exec();
            f.findChild<CPrintController*>()->SetupCouponPrint(&f);
        }));
        plan("CReductionSetupDlg", [](QWidget* d) {
            auto* setup = qobject_cast<CReductionSetupDlg*>(d);
            setup->PassesList()->setCurrentText(QStringLiteral("10"));
            setup->accept();
        });
        QVERIFY(run([&] { w.Button(CFiltersWindow::ReduceButtonId)->click(); }));
        QVERIFY(QTest::qWaitFor([&] { return !w.BuildRunning(); }, 60000));

        // Last, as it asks at every build: the advanced build options.
        plan("CBuildOptionsDlg", [](QWidget* d) {
            for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
                if (NameOf(b->text()) == QLatin1String("Enable advanced build options")) b->setChecked(true);
            qobject_cast<QDialog*>(d)->accept();
        });
        QVERIFY(run([&] { w.ShowBuildOptions(); }));
        QVERIFY(run([&] { w.Build(); }));

        int checked = 0;
        QStringList wrong;
        for (const MarkedName& n : MarkedNames()) {
            if (n.kind == QLatin1String("menu")) continue;
            QStringList classes;
            if (!n.dialog.isEmpty()) classes << n.dialog;
            for (const QString& place : {n.section, n.page})
                if (classes.isEmpty())
                    for (const auto& [cls, page] : HelpClassPages())
                        if (place == QLatin1String(page))
                            classes << QString::fromLatin1(cls).remove(QStringLiteral("tessor::"));
            const QString where = n.page + QStringLiteral(": \"") + n.text + QLatin1Char('"');
            if (classes.isEmpty()) {
                wrong << where + QStringLiteral(" names no window (data-dialog)");
                continue;
            }
            bool opened = false, found = false;
            for (const QString& cls : classes) {
                const auto& seen = n.kind == QLatin1String("button") ? tour.buttons : tour.controls;
                const auto it = seen.find(cls);
                if (it == seen.end()) continue;
                opened = true;
                found = found || it->second.contains(n.text);
            }
            if (!opened)
                wrong << where + QStringLiteral(": the test did not open ") + classes.join(QLatin1Char(' '));
            else if (!found)
                wrong << where + QStringLiteral(" is not a ") + n.kind + QStringLiteral(" of ") +
                             classes.join(QLatin1Char(' '));
            ++checked;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
        QVERIFY(checked > 100);

        // The hints the wizard shows over a dialog name that dialog's buttons.
        static const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\""));
        const struct {
            const WizardHints& hints;
            QStringList classes;
        } bands[] = {
            {GroupHints(), {QStringLiteral("CWinningFiltersDlg")}},
            {NumberHints(), {QStringLiteral("CWinningNumbersDlg"), QStringLiteral("CWinningSetsDlg")}},
        };
        int hinted = 0;
        for (const auto& band : bands) {
            QStringList texts;
            for (const WizardHint& hint : band.hints.entries)
                if (hint.text && *hint.text) texts << str::Tr(hint.text);
            for (auto m = quoted.globalMatch(texts.join(QLatin1Char(' '))); m.hasNext(); ++hinted) {
                const QString name = m.next().captured(1);
                bool found = false;
                for (const QString& cls : band.classes) {
                    const QSet<QString>& controls = tour.controls[cls];
                    // "Include .. at least" stands for the two bounds, "Include no more than" and "and at
                    // least".
                    found = found || controls.contains(name) ||
                            (name == QLatin1String("Include .. at least") &&
                             controls.contains(QStringLiteral("Include no more than")) &&
                             controls.contains(QStringLiteral("and at least")));
                }
                QVERIFY2(found,
                         qPrintable(QStringLiteral("the wizard's hint names \"") + name + QLatin1Char('"')));
            }
        }
        QCOMPARE(hinted, 8);

        // The most used pages, as the help window shows them, to be read beside the windows above.
        CHelpWindow help(&f);
        for (const char* page : {"contents.html", "cycle.html", "topic8.html", "filters.html", "numbers.html",
                                 "topic9.html", "lines.html", "reduce.html", "check.html", "wizard.html",
                                 "terms.html", "menus.html", "hotsets.html"}) {
            help.ShowPageNamed(QString::fromLatin1(page));
            Grab(&help, QStringLiteral("help_") + QString::fromLatin1(page).section(QLatin1Char('.'), 0, 0));
        }
        help.close();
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
