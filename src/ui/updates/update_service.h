#pragma once
// The data updates of the windowed program: the update engine on the Qt network port, with the update
// windows, plugged into the workspace (opening a lottery) and the frame's "Download Lottery Data"
// commands.

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lottery/workspace.h"
#include "net/lottery_updater.h"
#include "net/update_view.h"
#include "platform/qt_http_source.h"

namespace tessor {

class FrameHooks;

// The lottery a first run opens when none is named and the working folder holds it.
inline constexpr const char* DemoLotteryFile = "demo649.lot";

// The update windows: progress with "&Stop", "Missing Lottery Data", "Internet Connection",
// "Open Lottery" and "Download Complete".
class CQtUpdateView final : public UpdateView {
  public:
    using ChooserFn = std::function<int(const std::vector<LotteryEntry>&, int preselected)>;

    void SetParent(QWidget* parent) { m_parent = parent; }
    // Replaces the "Open Lottery" dialog (the tests choose in its place).
    void SetChooser(ChooserFn chooser) { m_chooser = std::move(chooser); }

    void Run(UpdateJob& job) override;
    bool MissingLotteryData() override;
    bool RetryConnection() override;
    bool RetryConnectionTo(const std::string& location, const std::string& reason) override;
    bool MissingLotteryDataBecause(const std::string& reason) override;
    int ChooseLottery(const std::vector<LotteryEntry>& offered, int preselected) override;
    // Shown without holding up the program; it closes itself when dismissed.
    void DownloadComplete(const UpdateResults& results) override;

  private:
    QWidget* Parent() const;
    QPointer<QWidget> m_parent;
    ChooserFn m_chooser;
};

class CUpdateService final : public LotteryUpdates {
  public:
    // bundledSource: the update source installed with the program (a URL), used while the
    // "UpdateServer" setting is empty.
    CUpdateService(Workspace& ws, std::string bundledSource);
    ~CUpdateService() override;

    // The frame's commands 32895, 32896, 32909 and "Update Source"; the dialogs belong to its window.
    void Attach(FrameHooks& frame);
    CQtUpdateView& View() { return m_view; }
    LotteryUpdater& Updater() { return *m_updater; }
    const std::string& BundledSource() const { return m_bundled; }
    const QtHttpSource& Http() const { return *m_http; }

    bool RefreshLottery(const std::string& lotteryFileName) override;
    bool ChooseLottery() override;
    void DownloadCurrentLottery() override;
    void DownloadAllLotteries();
    void DownloadNewLotteries();
    void EditSource();

  private:
    // The user answered the no-response question with Yes: the main window closes once the work in
    // hand has returned.
    void CloseIfAsked();

    Workspace& m_ws;
    std::string m_bundled;
    CQtUpdateView m_view;
    std::unique_ptr<QtHttpSource> m_http;
    std::unique_ptr<LotteryUpdater> m_updater;
    FrameHooks* m_frame = nullptr;
    bool m_closing = false;
};

}  // namespace tessor
