#pragma once
// Which help page answers for a window or dialog. F1 looks at the widget that has the focus and walks up
// to its window: the first widget with a "helpPage" property, a page for its class, or (for the child
// windows of the frame) a page for the child, decides. Pages are names under the bundled help folder,
// with an optional "#anchor".

#include <QString>

#include <utility>
#include <vector>

class QWidget;

namespace tessor {

// The page of a window or dialog class (its C++ class name), empty when none is known.
QString HelpPageOfClass(const char* className);
// Every class with a page, for the tests.
const std::vector<std::pair<const char*, const char*>>& HelpClassPages();
// The page of a child window of the frame, by its placement key ("GroupStats", ...); empty when none.
QString HelpPageOfChild(const QString& placementKey);
// The page of a topic number set as the help context; empty when none.
QString HelpPageOfTopic(int topic);
// The page for the widget with the focus (or any widget), searching up to its window; empty when none.
QString HelpPageFor(const QWidget* widget);

// How the help pages and the tour show the names they mark: menu paths (<span class="menu">) and the
// controls of windows and dialogs (<span class="button">, <span class="control">).
QString HelpStyleSheet();

// One hit of a search over the bundled pages.
struct HelpSearchHit {
    QString page;
    QString title;
    int rank = 3;  // 0 the title is the query, 1 the title holds it, 2 the text holds it as a phrase, 3 else
};
// Pages whose text holds every word and every "quoted phrase" of the query (case ignored): first those
// whose title is or holds the query, then those holding it as a phrase, each in title order. The guided
// tour's pages are left out.
std::vector<HelpSearchHit> SearchHelp(const QString& query);

}  // namespace tessor
