#include "app/builder_app.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLocale>
#include <QMessageBox>
#include <QSplashScreen>
#include <QTimer>
#include <QUrl>

#include <system_error>

#include "lottery/std_ports.h"
#include "platform/bundled_source.h"
#include "platform/qt_settings_store.h"
#include "ui/common/pictures.h"
#include "ui/common/qt_prompt.h"
#include "ui/common/settings_keys.h"
#include "ui/common/strings.h"
#include "ui/frame/guided_tour_dlg.h"
#include "ui/frame/main_frame.h"
#include "ui/updates/missing_history_dlg.h"

namespace tessor {

namespace fs = std::filesystem;

namespace {

// The tour waits until a dialog the open left on screen (the download report) is closed, so that it
// covers nothing the user still has to read.
void StartTourWhenClear(QWidget* frame) {
    for (QDialog* dlg : frame->findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
        if (!dlg->isVisible()) continue;
        QObject::connect(dlg, &QDialog::finished, frame,
                         [frame] { QTimer::singleShot(0, frame, [frame] { StartTourWhenClear(frame); }); });
        return;
    }
    CGuidedTourDlg dlg(frame);
    dlg.exec();
}

}  // namespace

CBuilderApp::CBuilderApp(Options options) : m_options(std::move(options)) {}

CBuilderApp::~CBuilderApp() {
    // The frame listens to the workspace: it goes first.
    m_frame.reset();
}

bool CBuilderApp::InitInstance() {
    // 1. The application title and the settings store.
    QApplication::setApplicationName(str::Tr(str::AppTitle));
    QApplication::setWindowIcon(ProgramIcon());
    SettingsStore* store = m_options.settings;
    if (!store) {
        m_ownSettings = std::make_unique<QtSettingsStore>();
        store = m_ownSettings.get();
    }
    Prompt* prompt = m_options.prompt;
    if (!prompt) {
        m_ownPrompt = std::make_unique<CQtPrompt>();
        AddMissingHistoryDialog(*m_ownPrompt);
        prompt = m_ownPrompt.get();
    }
    Clock* clock = m_options.clock;
    if (!clock) {
        m_ownClock = std::make_unique<SystemClock>();
        clock = m_ownClock.get();
    }
    m_ws = std::make_unique<Workspace>(m_options.workDir, *prompt, *store, *clock);
    m_ws->SetDayNameProvider([](int day) {
        // Qt numbers the days from Monday (1) to Sunday (7).
        return QLocale().dayName(day == 0 ? 7 : day, QLocale::ShortFormat).toStdString();
    });
    // The update source installed with the program is the default; the setting "UpdateServer" may name
    // another.
    std::string bundled = BundledUpdateSourceUrl();
    if (m_options.bundledSource) {
        // The folder given is the "updates" folder; the source's root is the folder above it.
        const fs::path root = m_options.bundledSource->parent_path();
        bundled = m_options.bundledSource->empty()
                      ? std::string{}
                      : QUrl::fromLocalFile(QString::fromStdString(root.string())).toString().toStdString();
    }
    m_updates = std::make_unique<CUpdateService>(*m_ws, bundled);
    if (m_options.chooser) m_updates->View().SetChooser(m_options.chooser);
    m_ws->SetUpdates(m_updates.get());

    // 2. The main frame with its menu, bars and status bar.
    try {
        m_frame = std::make_unique<CMainFrame>(*m_ws);
    } catch (const std::exception&) {
        QMessageBox::critical(nullptr, str::Tr(str::AppTitle),
                              str::Format(str::InitError, str::Tr(str::InitErrorText).toStdString(), 1));
        return false;
    }
    m_frame->SetUpdates(m_updates.get());
    m_updates->Attach(*m_frame);
    if (m_ownPrompt) m_ownPrompt->SetParent(m_frame.get());

    // 3. The current lottery's definition. A first run lands on the demo lottery when the working folder
    // holds it.
    std::string current = m_ws->CurrentLotteryFile();
    std::error_code ec;
    if (current.empty() && fs::exists(m_ws->PathOf(DemoLotteryFile), ec)) {
        current = DemoLotteryFile;
        m_ws->SetCurrentLotteryFile(current);
    }
    if (!current.empty()) m_ws->LoadLotteryDefinition(current);

    // 4. Size metrics (the frame computed them from the dialog font when it was made).
    m_frame->ComputeSizeMetrics();

    // 5. The splash picture for two seconds.
    std::unique_ptr<QSplashScreen> splash;
    if (m_options.splashMilliseconds > 0) {
        splash = std::make_unique<QSplashScreen>(SplashPicture());
        splash->show();
        QEventLoop wait;
        QTimer::singleShot(m_options.splashMilliseconds, &wait, &QEventLoop::quit);
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }

    // 6.-8. The main window, its child windows and the date form.
    m_frame->RestoreMainWindow();
    m_frame->CreateChildWindows();
    m_frame->UpdateCommands();

    // 9. Close the splash picture.
    if (splash) splash->finish(m_frame.get());

    // 10. The date range controls start disabled.
    m_frame->DisableDateControls();

    // 11. Open the lottery; without one the program ends (the frame saves the state as it closes).
    if (!m_ws->OpenLottery(false, nullptr, true)) {
        m_frame->close();
        return false;
    }

    // 12. The guided tour, once.
    if (m_options.allowTour &&
        store->GetInt(settings::Settings, settings::Tour, settings::TourDefault) != 0) {
        store->SetInt(settings::Settings, settings::Tour, 0);
        QTimer::singleShot(0, m_frame.get(), [frame = m_frame.get()] { StartTourWhenClear(frame); });
    }
    return true;
}

}  // namespace tessor
