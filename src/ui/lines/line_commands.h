#pragma once
// The commands that work on the current list as a whole: "S&ave Current Lines", "Load &Line Set",
// "D&elete Line Set", "L&ine Editor", "Send to &File" of the lines menu and the filters window's
// "&View Lines". The current list is the filters window's; its title is kept there too.

#include <QObject>

#include <vector>

#include "build/line.h"
#include "build/line_list.h"

namespace tessor {

class FiltersWindowAccess;
class FrameHooks;
class LineSetFile;
class Workspace;

class CLineCommands final : public QObject {
    Q_OBJECT
  public:
    CLineCommands(FrameHooks& frame, FiltersWindowAccess& filters, QObject* parent = nullptr);

    // Connects the commands to the frame.
    void Install();

    // Saves lines as a line set: the title dialog until a title is accepted or the user cancels. The
    // current list's title becomes the saved title only when `current` is true.
    bool SaveLines(const LineList& lines, bool current);
    bool SaveLines(const std::vector<Line>& lines);
    void SaveCurrentLines();
    bool LoadLineSet();
    void DeleteLineSet();
    void OpenLineEditor();
    void ViewLines();
    void SendToFile();

  private:
    LineSetFile SetFile() const;
    LineShape Shape() const;
    std::vector<Line> HistoryLines() const;

    FrameHooks& m_frame;
    FiltersWindowAccess& m_filters;
    Workspace& m_ws;
};

}  // namespace tessor
