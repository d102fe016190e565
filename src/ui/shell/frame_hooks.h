#pragma once
// The small interfaces through which the main frame and its windows reach each other. Windows and dialogs
// include this header, never the frame's own, so the frame can include them without a circle.

#include <QString>

#include <functional>
#include <string>

class QMdiArea;
class QWidget;

namespace tessor {

struct LineActions;
class FileChooser;
class FilterCatalogue;
class Statistics;
class Workspace;

// What the frame asks of the filters window (child window 0). The window that carries the filters
// implements it; until then nothing is held.
class FiltersWindowHooks {
  public:
    virtual ~FiltersWindowHooks() = default;
    virtual long long CurrentLineCount() const { return 0; }
    // Lines of the filter list, its heading line included.
    virtual int FilterListLines() const { return 1; }
    virtual bool FiltersChanged() const { return false; }
    virtual std::string FilterSetTitle() const { return {}; }
    virtual void SaveFilterSet() {}
    // A build runs: the commands that read or change the filters or the lines are unavailable.
    virtual bool BuildRunning() const { return false; }
    // Whether the window's own state allows one of the commands it carries out (Reduce, Restore).
    virtual bool AllowsCommand(int /*id*/) const { return true; }
    // The current list was built or changed since it was last loaded or saved; its title; "S&ave Current
    // Lines".
    virtual bool LinesModified() const { return false; }
    virtual std::string CurrentLinesTitle() const { return {}; }
    virtual void SaveLines() {}
};

// What a child window or dialog asks of the main frame.
class FrameHooks {
  public:
    // The child windows in their fixed index order.
    enum Child {
        FiltersChild = 0,
        GroupStatsChild,
        DrawsStatsChild,
        NumberStatsChild,
        PairsStatsChild,
        TriadsStatsChild
    };

    virtual ~FrameHooks() = default;
    virtual Workspace& GetWorkspace() const = 0;
    // The window that parents the frame's dialogs.
    virtual QWidget* FrameWidget() = 0;
    // The filter catalogue of the current lottery, prepared at every open.
    virtual const FilterCatalogue& Catalogue() const = 0;
    // For the user-range editor, which rebuilds the user groups in place.
    virtual FilterCatalogue& MutableCatalogue() = 0;
    virtual const Statistics& GetStatistics() const = 0;
    virtual void SetFiltersHooks(FiltersWindowHooks* hooks) = 0;

    // Gives a command its action; a command without one stays disabled.
    virtual void ConnectCommand(int id, std::function<void()> handler) = 0;
    virtual bool IsCommandConnected(int id) const = 0;
    virtual void Execute(int id) = 0;
    virtual void UpdateCommands() = 0;

    virtual QMdiArea* MdiArea() const = 0;
    virtual int ActiveChildIndex() const = 0;
    virtual void BringChildToFront(int index) = 0;
    virtual void SetHelpContext(int topic) = 0;
    virtual void SetStatusText(int pane, const QString& text) = 0;
    // The hand-offs of the line views; features fill their entries when the frame is made.
    virtual LineActions& GetLineActions() = 0;
    // The file dialogs (answered by the tests in their place).
    virtual FileChooser& Files() = 0;
    // Tells the frame whether the line analyser is open (its command is ticked while it is).
    virtual void SetAnalyserOpenQuery(std::function<bool()> /*query*/) {}
    // Before the lottery's numbers change under the current list: offers to save a built or changed list.
    // False when the user cancels (nothing may change).
    virtual bool OfferToSaveLinesForShapeChange() { return true; }
};

}  // namespace tessor
