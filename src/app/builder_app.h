#pragma once
// The application object: owns the ports, the workspace and the main frame, and runs the start-up
// sequence.

#include <filesystem>
#include <memory>

#include "lottery/ports.h"
#include "lottery/workspace.h"
#include "ui/updates/update_service.h"

namespace tessor {

class CMainFrame;
class CQtPrompt;

class CBuilderApp {
  public:
    struct Options {
        std::filesystem::path workDir;      // the working folder: every data file is opened here by name
        SettingsStore* settings = nullptr;  // the user's store when null
        Prompt* prompt = nullptr;           // message boxes when null
        Clock* clock = nullptr;             // the system clock when null
        int splashMilliseconds = 2000;      // how long the splash picture shows; 0 skips it
        bool allowTour = true;              // start the guided tour when the settings ask for it
        CQtUpdateView::ChooserFn chooser;   // the "Open Lottery" list; the dialog when null
        // The folder of the update source installed with the program (its "updates" folder, which holds
        // the index); found next to the program when unset, none when empty.
        std::optional<std::filesystem::path> bundledSource;
    };

    explicit CBuilderApp(Options options);
    ~CBuilderApp();
    CBuilderApp(const CBuilderApp&) = delete;
    CBuilderApp& operator=(const CBuilderApp&) = delete;

    // The start-up sequence. False when the program must end (the frame could not be made, or no lottery
    // could be opened; the state is then saved already).
    bool InitInstance();

    CMainFrame* Frame() const { return m_frame.get(); }
    Workspace& GetWorkspace() const { return *m_ws; }
    CUpdateService& Updates() const { return *m_updates; }

  private:
    Options m_options;
    std::unique_ptr<SettingsStore> m_ownSettings;
    std::unique_ptr<CQtPrompt> m_ownPrompt;
    std::unique_ptr<Clock> m_ownClock;
    std::unique_ptr<Workspace> m_ws;
    std::unique_ptr<CUpdateService> m_updates;
    std::unique_ptr<CMainFrame> m_frame;
};

}  // namespace tessor
