/*
 * Maps widgets, frame child windows and topic numbers to bundled help pages, and searches those
 * pages. HelpPageFor walks from a widget up its parents to its window, trying at each level a
 * "helpPage" property, then an MDI sub-window's object name through HelpPageOfChild, then the
 * class name through the HelpClassPages table. SearchHelp splits the query into terms with
 * QueryTerms, converts each page under ":/help" to plain text, keeps the pages holding every term,
 * and ranks them by how the whole query matches the title and the text.
 */
#include "ui/frame/help_topics.h"

#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTextDocument>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cstring>

namespace tessor {

// Names are compared with what metaObject()->className() returns, namespace included. The lookup
// takes the first matching row, so a repeated name would never reach its later row.
const std::vector<std::pair<const char*, const char*>>& HelpClassPages() {
    // Every window and dialog of the program. A dialog without its row here answers F1 with the page of
    // the command that opened it.
    static const std::vector<std::pair<const char*, const char*>> table = {
        {"tessor::CMainFrame", "contents.html"},
        {"tessor::CFiltersWindow", "topic8.html"},
        {"tessor::CGroupDlg", "filters.html#group"},
        {"tessor::CHistoryFilterDlg", "filters.html#history"},
        {"tessor::CUserRangeDlg", "filters.html#ranges"},
        {"tessor::CNewFilterFileDlg", "filtersets.html#newfile"},
        {"tessor::CSaveFilterSetDlg", "filtersets.html#save"},
        {"tessor::CBuildOptionsDlg", "topic9.html#options"},
        {"tessor::CAdvancedBuildDlg", "topic9.html#advanced"},
        {"tessor::CBuildProgressDlg", "topic9.html#progress"},
        {"tessor::CWinningNumbersDlg", "numbers.html"},
        {"tessor::CAddComboDlg", "numbers.html#combo"},
        {"tessor::CWinningSetsDlg", "numbers.html#winningsets"},
        {"tessor::CWinningSetsProgressDlg", "numbers.html#winningsets"},
        {"tessor::CHotColdDlg", "topic67.html"},
        {"tessor::CAllowFailDlg", "topic67.html#allowfail"},
        {"tessor::CWinningFiltersDlg", "winningfilters.html"},
        {"tessor::CWinningFiltersSetUpDlg", "winningfilters.html#setup"},
        {"tessor::CSelectedLinesDlg", "lines.html#selected"},
        {"tessor::CLineEditorDlg", "topic12.html"},
        {"tessor::CLineFormatDlg", "lines.html#format"},
        {"tessor::CLotteryEntryDlg", "lines.html#entry"},
        {"tessor::CSaveLineSetDlg", "lines.html#save"},
        {"tessor::CReductionSetupDlg", "reduce.html#setup"},
        {"tessor::CReducingDlg", "reduce.html#progress"},
        {"tessor::CReductionResultsDlg", "reduce.html#results"},
        {"tessor::CWinningLinesDlg", "check.html"},
        {"tessor::CWinningEntriesDlg", "check.html#entries"},
        {"tessor::CLineAnalyserDlg", "topic13.html"},
        {"tessor::CPrintRangeDlg", "printing.html#range"},
        {"tessor::CPrintPreviewDlg", "printing.html#preview"},
        {"tessor::CPrintProgressDlg", "printing.html#progress"},
        {"tessor::CSetupCouponPrintDlg", "printing.html#setup"},
        {"tessor::CFindMarginsDlg", "printing.html#margins"},
        {"tessor::CLotteryChooserDlg", "opening.html#choose"},
        {"tessor::CMissingHistoryDlg", "opening.html#missing"},
        {"tessor::CUpdateProgressDlg", "topic17.html#progress"},
        {"tessor::CUpdateSourceDlg", "topic17.html#source"},
        {"tessor::CDownloadCompleteDlg", "topic17.html#complete"},
        {"tessor::CButtonQuestionDlg", "topic17.html#questions"},
        {"tessor::CHistoryDlg", "topic11.html"},
        {"tessor::CDrawEditorDlg", "topic11.html#edit"},
        {"tessor::CDrawViewDlg", "topic11.html#view"},
        {"tessor::CResultImportDlg", "resultimport.html"},
        {"tessor::CImportReportDlg", "resultimport.html#report"},
        {"tessor::CLotterySettingsDlg", "lottery.html"},
        {"tessor::CCouponLayoutDlg", "lottery.html#coupon"},
        {"tessor::CDrawDaysDlg", "lottery.html#days"},
        {"tessor::CFileToCopyDlg", "topic16.html#choose"},
        {"tessor::CAboutDlg", "contents.html#about"},
        {"tessor::CGuidedTourDlg", "contents.html#tour"},
        {"tessor::CHelpWindow", "contents.html#usinghelp"},
        {"tessor::CQuickStartWizardDlg", "wizard.html"},
        {"tessor::CGroupFiltersChoiceDlg", "wizard.html#groupfilters"},
        {"tessor::CChoiceDlg", "questions.html"},
        {"tessor::CListChoiceDlg", "questions.html#lists"},
    };
    return table;
}

// A null name gives an empty page. The match is exact and case-sensitive: "tessor::CAboutDlg"
// finds "contents.html#about", while "CAboutDlg" finds nothing.
QString HelpPageOfClass(const char* className) {
    if (!className) return {};
    for (const auto& [name, page] : HelpClassPages())
        if (std::strcmp(name, className) == 0) return QString::fromLatin1(page);
    return {};
}

// The placement key must equal one of the six keys exactly, case included; any other key gives an
// empty page.
QString HelpPageOfChild(const QString& placementKey) {
    static const std::pair<const char*, const char*> children[] = {
        {"Filters", "topic8.html"},
        {"GroupStats", "statistics.html#group"},
        {"DrawsStats", "statistics.html#draws"},
        {"NumberStats", "statistics.html#number"},
        {"PairsStats", "statistics.html#pairs"},
        {"TriadsStats", "statistics.html#triads"},
    };
    for (const auto& [key, page] : children)
        if (placementKey == QLatin1String(key)) return QString::fromLatin1(page);
    return {};
}

// Topic 0 or below gives an empty page. Topic 8 gives "topic8.html", without the folder, only when
// ":/help/topic8.html" exists among the resources.
QString HelpPageOfTopic(int topic) {
    if (topic <= 0) return {};
    const QString page = QStringLiteral("topic%1.html").arg(topic);
    return QFile::exists(QStringLiteral(":/help/") + page) ? page : QString();
}

QString HelpPageFor(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant own = w->property("helpPage");
        // An empty "helpPage" counts as unset, so the search goes on to the child-window and class
        // checks of the same widget.
        if (own.isValid() && !own.toString().isEmpty()) return own.toString();
        // For an MDI sub-window the object name serves as the placement key.
        if (const auto* child = qobject_cast<const QMdiSubWindow*>(w)) {
            const QString page = HelpPageOfChild(child->objectName());
            if (!page.isEmpty()) return page;
        }
        const QString page = HelpPageOfClass(w->metaObject()->className());
        if (!page.isEmpty()) return page;
        // The walk ends at the first window, so a dialog never falls back to the page of the frame
        // it was opened from; if nothing up to the window gives a page, the result is empty.
        if (w->isWindow()) break;
    }
    return {};
}

QString HelpStyleSheet() {
    return QStringLiteral(
        "span.menu { font-weight: bold; color: #1f3f7a; } "
        "span.button { font-weight: bold; } span.control { font-weight: bold; }");
}

namespace {

// The words and "quoted phrases" of a query, each in simplified form.
QStringList QueryTerms(const QString& query) {
    QStringList terms;
    const QStringList parts = query.split(QLatin1Char('"'));
    for (int i = 0; i < parts.size(); ++i) {
        const QString part = parts[i].simplified();
        if (part.isEmpty()) continue;
        // Splitting on quotes puts quoted text at odd indices: `red "hot cold" blue` gives "red ",
        // "hot cold" and " blue", so the terms are red, hot cold and blue. After an unmatched
        // quote, as in `a "b c`, the rest ("b c") is also one phrase.
        if (i % 2 == 1)
            terms << part;  // inside quotes: one phrase
        else
            terms << part.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    return terms;
}

}  // namespace

std::vector<HelpSearchHit> SearchHelp(const QString& query) {
    const QStringList terms = QueryTerms(query);
    std::vector<HelpSearchHit> hits;
    // A query of only spaces or quotes has no terms and reads no page.
    if (terms.isEmpty()) return hits;
    // The whole query read as one phrase ranks the pages: its title first, then its text.
    QString phrase = query;
    phrase.remove(QLatin1Char('"'));
    phrase = phrase.simplified();
    // The regular expression is built once. Its dot does not cross a line break, so a title
    // written across lines does not match and the file name is used as the title.
    static const QRegularExpression titleTag(QStringLiteral("<title>(.*)</title>"),
                                             QRegularExpression::CaseInsensitiveOption);
    std::vector<int> ranks;
    const QDir dir(QStringLiteral(":/help"));
    for (const QString& name : dir.entryList({QStringLiteral("*.html")}, QDir::Files)) {
        // The guided tour's pages start with "tour" and are left out of the search.
        if (name.startsWith(QLatin1String("tour"))) continue;
        QFile file(dir.filePath(name));
        // A page that cannot be opened is skipped.
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString html = QString::fromUtf8(file.readAll());
        QTextDocument doc;
        doc.setHtml(html);
        // Matching uses the simplified plain text, so words split by line breaks or tags in the
        // HTML still match a phrase joined by single spaces.
        const QString text = doc.toPlainText().simplified();
        const bool all = std::all_of(terms.begin(), terms.end(), [&](const QString& term) {
            return text.contains(term, Qt::CaseInsensitive);
        });
        if (!all) continue;
        const QRegularExpressionMatch m = titleTag.match(html);
        const QString title = m.hasMatch() ? m.captured(1).trimmed() : name;
        // For the query "filters": a title "Filters" ranks 0, "Using filters" ranks 1, a page
        // whose text holds the word ranks 2. A page holding every term but not the whole phrase,
        // such as one with "hot" and "cold" apart for `hot cold`, ranks 3.
        const int rank = title.compare(phrase, Qt::CaseInsensitive) == 0 ? 0
                         : title.contains(phrase, Qt::CaseInsensitive)   ? 1
                         : text.contains(phrase, Qt::CaseInsensitive)    ? 2
                                                                         : 3;
        hits.push_back({name, title, rank});
    }
    // std::sort is not stable, so pages with the same rank and the same title can come in any
    // order.
    std::sort(hits.begin(), hits.end(), [](const HelpSearchHit& a, const HelpSearchHit& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        return QString::localeAwareCompare(a.title, b.title) < 0;
    });
    return hits;
}

}  // namespace tessor
