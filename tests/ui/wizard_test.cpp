// The quick start wizard over a running frame: its pages, their enable rules and the commands its
// buttons run; and the frame's first-start layout, Cascade and Tile, and why a command is disabled.

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QSet>
#include <QToolButton>

#include "filters/filter_category.h"
#include "ui/charts/allow_fail_dlg.h"
#include "ui/charts/charts_feature.h"
#include "ui/charts/hot_cold_dlg.h"
#include "ui/charts/winning_filters_dlg.h"
#include "ui/charts/winning_numbers_dlg.h"
#include "ui/common/hint_band.h"
#include "ui/filters/build_options_dlg.h"
#include "ui/shell/command_ids.h"
#include "ui/wizard/quick_start_wizard.h"
#include "ui/wizard/quick_start_wizard_dlg.h"
#include "ui_session.h"

using namespace tessor;
using namespace tessor::test;

namespace {

// The hint texts a dialog's band carries, translated as drawn.
QStringList BandTexts(QWidget* dlg) {
    QStringList texts;
    auto* band = dlg->findChild<CHintBand*>();
    if (!band || !band->Hints()) return texts;
    for (const WizardHint& hint : band->Hints()->entries)
        if (hint.text) texts << QCoreApplication::translate("Tessor", hint.text);
    return texts;
}

// Grabs a dialog at its default size and at its smallest, and checks at both that every hint's line lies
// inside the band and is wide enough for its text.
void CheckBandFits(QWidget* dlg, const QString& name) {
    auto* band = dlg->findChild<CHintBand*>();
    QVERIFY(band && band->Hints());
    for (const bool smallest : {false, true}) {
        if (smallest) dlg->resize(dlg->minimumSizeHint());
        QCoreApplication::processEvents();
        Grab(dlg, name + (smallest ? QStringLiteral("_smallest") : QString()));
        QVERIFY(band->isVisible());
        for (const WizardHint& hint : band->Hints()->entries) {
            if (!hint.text) break;
            const QRect r = band->HintRect(hint);
            QVERIFY2(band->rect().contains(r), hint.text);
            QVERIFY2(band->fontMetrics().horizontalAdvance(
                         QCoreApplication::translate("Tessor", hint.text)) <= r.width(),
                     hint.text);
        }
    }
}

void LoadOneFilter(CFiltersWindow& w) {
    w.AddGroup(category::OddEven, 3);
    w.RefreshItems();
    w.RestartCount();
}

}  // namespace

class WizardTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        m_tmp = std::make_unique<TempWork>();
        QVERIFY(m_tmp->tmp.isValid());
    }
    void cleanup() { m_tmp.reset(); }

    // Back and Next through all seven pages; Back is off on the first and Next on the last.
    void pagesAndButtons() {
        Session s(m_tmp->work, m_tmp->ini, "demo535.lot");
        QVERIFY(s.Start());
        CQuickStartWizardDlg dlg(QuickStartActions(s.Frame(), s.Window()), &s.Frame());
        dlg.show();
        QCOMPARE(dlg.Page(), 0);
        QVERIFY(!dlg.BackButton()->isEnabled());
        QVERIFY(dlg.NextButton()->isEnabled());
        QVERIFY(dlg.PageText().startsWith(
            QStringLiteral("Tessor lists sets of winning group filters, based on an\n")));
        QCOMPARE(dlg.ActionButton()->text(), QStringLiteral("Load some\ngroup\nfilters"));
        for (int page = 1; page < CQuickStartWizardDlg::PageCount; ++page) {
            dlg.NextButton()->click();
            QCOMPARE(dlg.Page(), page);
            QVERIFY(dlg.BackButton()->isEnabled());
            Grab(&dlg, QStringLiteral("wizard_page%1").arg(page));
        }
        QVERIFY(!dlg.NextButton()->isEnabled());
        QCOMPARE(dlg.PageText().split(QLatin1Char('\n')).last(), QStringLiteral("Good luck!"));
        for (int i = 0; i < 5; ++i) dlg.BackButton()->click();
        QCOMPARE(dlg.Page(), 1);
        dlg.BackButton()->click();
        QCOMPARE(dlg.Page(), 0);
        QVERIFY(!dlg.BackButton()->isEnabled());
        dlg.SetPage(3);
        QVERIFY(dlg.ActionDisabled());
        QVERIFY(!dlg.ActionButton()->isEnabled());
        QCOMPARE(dlg.ActionButton()->text(), QStringLiteral("\n\n"));
        // "&Finish" closes it.
        dlg.FinishButton()->click();
        QVERIFY(!dlg.isVisible());
    }

    // Build needs a filter; Options opens the build options; the lines a build leaves are what Reduce
    // and Check need, and a page whose command is not in the program stays disabled.
    void actionsRunTheirCommands() {
        Session s(m_tmp->work, m_tmp->ini, "demo535.lot");
        QVERIFY(s.Start());
        CFiltersWindow& w = s.Window();
        CQuickStartWizardDlg dlg(QuickStartActions(s.Frame(), w), &s.Frame());
        dlg.show();
        auto enabledOn = [&](int page) {
            dlg.SetPage(page);
            return dlg.ActionButton()->isEnabled();
        };
        QVERIFY(!enabledOn(2));
        // "&Build Lines" without a filter builds nothing and says why.
        w.Build();
        QCOMPARE(w.CurrentLineCount(), 0LL);
        QVERIFY(s.Frame().StatusPane(0)->text().startsWith(QStringLiteral("Add at least one filter")));
        QCOMPARE(enabledOn(1), w.HasNumberFilterEditor());
        QCOMPARE(enabledOn(0), s.Frame().IsCommandConnected(cmd::HotColdFilters) ||
                                   s.Frame().IsCommandConnected(cmd::WinningFilters));
        QVERIFY(!enabledOn(5));
        QVERIFY(!enabledOn(6));

        LoadOneFilter(w);
        QVERIFY(enabledOn(2));
        dlg.ActionButton()->click();
        QVERIFY(WaitForBuild(w));
        QVERIFY(w.CurrentLineCount() > 0);
        QVERIFY(dlg.isEnabled());
        QCOMPARE(enabledOn(5), s.Frame().IsCommandConnected(cmd::FiltersReduce));
        QCOMPARE(enabledOn(6), bool(s.Frame().GetLineActions().check));

        // Reduce opens its setup; Check runs over the built lines and shows the wins (or says there are
        // none).
        QStringList seen;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            const QString name = modal ? QString::fromLatin1(modal->metaObject()->className()) : QString();
            if (name == QLatin1String("tessor::CReductionSetupDlg") ||
                name == QLatin1String("tessor::CWinningEntriesDlg")) {
                seen << name;
                modal->reject();
            }
        });
        watch.start(20);
        QVERIFY(enabledOn(5));
        dlg.ActionButton()->click();
        QVERIFY(enabledOn(6));
        dlg.ActionButton()->click();
        watch.stop();
        QCOMPARE(seen.value(0), QStringLiteral("tessor::CReductionSetupDlg"));
        const bool noWins =
            !s.prompt.shown.empty() && s.prompt.shown.back().text.find("no winning") != std::string::npos;
        QVERIFY(seen.value(1) == QLatin1String("tessor::CWinningEntriesDlg") || noWins);

        bool optionsShown = false;
        WhenModal<CBuildOptionsDlg>([&](CBuildOptionsDlg* options) {
            optionsShown = true;
            options->reject();
        });
        QVERIFY(enabledOn(4));
        dlg.ActionButton()->click();
        QVERIFY(optionsShown);
    }

    // The first page: unsaved filters are offered for saving (Yes/No only), then the hot filters replace
    // them and the failure allowance follows. The second page opens the number set editor.
    void groupAndNumberFilterPages() {
        Session s(m_tmp->work, m_tmp->ini, "demo535.lot");
        QVERIFY(s.Start());
        CFiltersWindow& w = s.Window();
        LoadOneFilter(w);
        w.Set().SetModified(true);
        CQuickStartWizardDlg dlg(QuickStartActions(s.Frame(), w), &s.Frame());
        dlg.show();
        QVERIFY(dlg.ActionButton()->isEnabled());
        s.prompt.answers = {Answer::No};
        bool failAsked = false;
        WhenModal<CGroupFiltersChoiceDlg>([&](CGroupFiltersChoiceDlg* choice) {
            Grab(choice, QStringLiteral("wizard_group_filters"));
            WhenModal<CHotColdDlg>([&](CHotColdDlg* hot) {
                WhenModal<CAllowFailDlg>([&](CAllowFailDlg* fail) {
                    failAsked = true;
                    fail->accept();
                });
                hot->RatingButton(HotColdRating::Hot)->click();
            });
            choice->HotColdButton()->click();
        });
        dlg.ActionButton()->click();
        QVERIFY(failAsked);
        QVERIFY(!s.prompt.shown.empty());
        QCOMPARE(s.prompt.shown.front().buttons, Buttons::YesNo);
        QVERIFY(QString::fromStdString(s.prompt.shown.front().text)
                    .startsWith(QStringLiteral("Save changes to filter set")));
        QVERIFY(w.FilterListLines() > 1);
        QCOMPARE(w.Set().Title(), std::string("Untitled"));

        dlg.SetPage(1);
        QVERIFY(dlg.ActionButton()->isEnabled());
        bool editorShown = false;
        QTimer::singleShot(0, [&] {
            auto* editor = qobject_cast<CWinningNumbersDlg*>(QApplication::activeModalWidget());
            editorShown = editor != nullptr;
            if (editor) editor->reject();
        });
        dlg.ActionButton()->click();
        QVERIFY(editorShown);
        QVERIFY(dlg.isEnabled());
    }

    // A band takes no room without hints and (rows + 1) lines with them; each hint starts at its
    // column's share of the width, half a line plus its rows down.
    void hintBandGeometry() {
        const CHintBand none(nullptr);
        QCOMPARE(none.height(), 0);
        QCOMPARE(none.sizeHint().height(), 0);
        QVERIFY(none.isHidden());
        for (const WizardHints* hints : {&GroupHints(), &NumberHints()}) {
            const CHintBand band(hints);
            const int line = band.fontMetrics().height();
            QCOMPARE(band.height(), (hints->rows + 1) * line);
            QCOMPARE(CHintBand::BandHeight(hints, 10), (hints->rows + 1) * 10);
        }
        QCOMPARE(CHintBand::BandHeight(nullptr, 10), 0);
        struct Case {
            int column, row, width;
            QPoint origin;
        };
        const Case cases[] = {
            {0, 0, 800, {0, 8}}, {1, 0, 800, {400, 8}}, {1, 2, 801, {400, 40}}, {0, 1, 600, {0, 24}}};
        for (const Case& c : cases) {
            const WizardHint hint{c.column, c.row, "x"};
            QCOMPARE(CHintBand::HintOrigin(NumberHints(), hint, c.width, 16), c.origin);
        }
        // The tables as given: the group hints in 2 x 2, the number hints in 2 x 3, each cell once.
        QCOMPARE(GroupHints().target, HintTarget::WinningFilterSets);
        QCOMPARE(NumberHints().target, HintTarget::NumberSetEditor);
        for (const WizardHints* hints : {&GroupHints(), &NumberHints()}) {
            QCOMPARE(hints->columns, 2);
            QSet<int> cells;
            for (const WizardHint& hint : hints->entries)
                if (hint.text) cells << hint.column * 10 + hint.row;
            QCOMPARE(cells.size(), hints->columns * hints->rows);
        }
        // An offer reaches only the dialog it is written for, and only while it lasts.
        {
            const OfferWizardHints offer(GroupHints());
            QCOMPARE(OfferedWizardHints(HintTarget::WinningFilterSets), &GroupHints());
            QVERIFY(!OfferedWizardHints(HintTarget::NumberSetEditor));
        }
        QVERIFY(!OfferedWizardHints(HintTarget::WinningFilterSets));
    }

    // "&Winning Filters" on the first page and the second page's editor open with the wizard's hints;
    // the same dialogs opened from the menu or the filters window have none.
    void actionsHandTheirHints() {
        Session s(m_tmp->work, m_tmp->ini, "demo535.lot");
        QVERIFY(s.Start());
        CQuickStartWizardDlg dlg(QuickStartActions(s.Frame(), s.Window()), &s.Frame());
        dlg.show();
        QStringList groupTexts;
        WhenModal<CGroupFiltersChoiceDlg>([&](CGroupFiltersChoiceDlg* choice) {
            WhenModal<CWinningFiltersDlg>([&](CWinningFiltersDlg* sets) {
                groupTexts = BandTexts(sets);
                CheckBandFits(sets, QStringLiteral("wizard_winning_filters_hints"));
                sets->reject();
            });
            choice->WinningButton()->click();
        });
        dlg.ActionButton()->click();
        QCOMPARE(groupTexts, (QStringList{QStringLiteral("Select a winning filters set and click"),
                                          QStringLiteral("\"Load Filters\"."),
                                          QStringLiteral("To load nothing,"),
                                          QStringLiteral("click \"Close\".")}));

        dlg.SetPage(1);
        QStringList numberTexts;
        QTimer::singleShot(0, [&] {
            auto* editor = qobject_cast<CWinningNumbersDlg*>(QApplication::activeModalWidget());
            QVERIFY(editor);
            QCOMPARE(editor->Templ(), int(CWinningNumbersDlg::NumberSets));
            numberTexts = BandTexts(editor);
            CheckBandFits(editor, QStringLiteral("wizard_number_sets_hints"));
            editor->reject();
        });
        dlg.ActionButton()->click();
        QCOMPARE(numberTexts.size(), 6);
        QCOMPARE(numberTexts.first(),
                 QStringLiteral("Use the mouse to select some numbers. Set the \"Include .. at"));
        QCOMPARE(numberTexts.last(), QStringLiteral("at least\" controls to 6 - 2 and click \"OK\"."));
        dlg.FinishButton()->click();

        int bandHeight = -1;
        WhenModal<CWinningFiltersDlg>([&](CWinningFiltersDlg* sets) {
            bandHeight = sets->findChild<CHintBand*>()->height();
            sets->reject();
        });
        s.Frame().Execute(cmd::WinningFilters);
        QCOMPARE(bandHeight, 0);
        bandHeight = -1;
        QTimer::singleShot(0, [&] {
            auto* editor = qobject_cast<CWinningNumbersDlg*>(QApplication::activeModalWidget());
            QVERIFY(editor);
            bandHeight = editor->findChild<CHintBand*>()->height();
            editor->reject();
        });
        s.Window().AddCategory(category::NumberSets);
        QTRY_COMPARE(bandHeight, 0);
    }

    // A modal dialog of the frame closes the open Winning Numbers window, unless the wizard is open or
    // the dialog is the chart's own.
    void modalDialogsCloseTheChart() {
        Session s(m_tmp->work, m_tmp->ini, "demo535.lot");
        QVERIFY(s.Start());
        CChartsFeature& charts = *s.Window().findChild<CChartsFeature*>();
        CMainFrame& f = s.Frame();
        auto openViewer = [&] {
            f.Execute(cmd::WinningNumbers);
            QVERIFY(charts.Viewer());
        };
        auto activate = [](QWidget* w) {
            w->activateWindow();
            QTRY_VERIFY(QApplication::activeWindow() == w);
        };
        // Opens a modal dialog with `parent` and tells whether the chart outlived it.
        auto chartSurvives = [&](QWidget* parent) {
            QDialog modal(parent);
            modal.setModal(true);
            modal.show();
            const bool open = charts.Viewer() != nullptr;
            modal.reject();
            return open;
        };

        openViewer();
        activate(&f);
        QVERIFY(!chartSurvives(&f));
        QCoreApplication::processEvents();
        QVERIFY(!charts.Viewer());

        // The chart's own dialogs, whether its children or opened from it with the frame as parent.
        openViewer();
        QVERIFY(chartSurvives(charts.Viewer()));
        activate(charts.Viewer());
        QVERIFY(chartSurvives(&f));

        // While the wizard is open the chart stays, even for the wizard's own dialogs.
        activate(&f);
        CQuickStartWizardDlg wizard(QuickStartActions(f, s.Window()), &f);
        wizard.setWindowModality(Qt::ApplicationModal);
        wizard.show();
        QVERIFY(charts.Viewer());
        QVERIFY(chartSurvives(&wizard));
        QVERIFY(chartSurvives(&f));
        wizard.FinishButton()->click();
        activate(&f);
        QVERIFY(!chartSurvives(&f));
    }

    // The menu command opens the wizard modally on its first page, with more than 10 draws only.
    void commandOpensTheWizard() {
        Session s(m_tmp->work, m_tmp->ini, "demo535.lot");
        QVERIFY(s.Start());
        QVERIFY(s.Frame().Action(cmd::QuickStartWizard)->isEnabled());
        int page = -1;
        WhenModal<CQuickStartWizardDlg>([&](CQuickStartWizardDlg* dlg) {
            page = dlg->Page();
            Grab(dlg, QStringLiteral("wizard_over_frame"));
            dlg->FinishButton()->click();
        });
        s.Frame().Execute(cmd::QuickStartWizard);
        QCOMPARE(page, 0);
    }

    // A disabled command says what would make it available.
    void disabledCommandsSayWhy() {
        Session s(m_tmp->work, m_tmp->ini, "demo535.lot");
        QVERIFY(s.Start());
        CMainFrame& f = s.Frame();
        f.UpdateCommands();
        QVERIFY(!f.Action(cmd::SaveCurrentLines)->isEnabled());
        QVERIFY(
            f.Action(cmd::SaveCurrentLines)->statusTip().endsWith(QStringLiteral("(needs a list of lines)")));
        QVERIFY(!f.Action(cmd::RemoveCurrentFilters)->isEnabled());
        QVERIFY(f.Action(cmd::RemoveCurrentFilters)
                    ->statusTip()
                    .endsWith(QStringLiteral("(needs at least one filter)")));
        LoadOneFilter(s.Window());
        f.UpdateCommands();
        QVERIFY(f.Action(cmd::RemoveCurrentFilters)->isEnabled());
        QVERIFY(!f.Action(cmd::RemoveCurrentFilters)->statusTip().contains(QStringLiteral("needs")));
    }

    // Cascade and Tile leave the filters window at a size that shows its lists.
    void cascadeAndTileKeepTheFiltersWindowUsable() {
        Session s(m_tmp->work, m_tmp->ini, "demo535.lot");
        QVERIFY(s.Start());
        CMainFrame& f = s.Frame();
        f.resize(1366, 740);
        QCoreApplication::processEvents();
        const QSize usable = f.FiltersMinimumSize();
        QVERIFY(usable.width() >= CMainFrame::FiltersUsableSize.width());
        for (int id : {cmd::Cascade, cmd::Tile}) {
            f.Execute(id);
            QCoreApplication::processEvents();
            const QSize got = f.ChildWindow(CMainFrame::FiltersChild)->size();
            QVERIFY2(got.width() >= usable.width() && got.height() >= usable.height(),
                     qPrintable(QString::number(id)));
            Grab(&f, QStringLiteral("frame_after_%1").arg(id));
        }
    }

    void firstStartOpensLargeEnough() {
        bool max = false;
        const QSize min(760, 626);
        QCOMPARE(CMainFrame::FirstStartGeometry(min, QRect(0, 0, 1920, 1050), &max),
                 QRect(360, 125, 1200, 800));
        QVERIFY(!max);
        CMainFrame::FirstStartGeometry(min, QRect(0, 0, 1366, 738), &max);
        QVERIFY(max);
    }

  private:
    std::unique_ptr<TempWork> m_tmp;
};

QTEST_MAIN(WizardTest)
#include "wizard_test.moc"
