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

// One hit of a search over the bundled pages.
struct HelpSearchHit {
    QString page;
    QString title;
};
// Pages whose text holds every word of the query (case ignored), in title order; the guided tour's pages
// are left out.
std::vector<HelpSearchHit> SearchHelp(const QString& query);

}  // namespace tessor
