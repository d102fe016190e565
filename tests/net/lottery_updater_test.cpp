// The update procedures against a real HTTP server on 127.0.0.1 (update_server.py), through the network
// ports of the windowed program (Qt) and of the command line (libcurl).

#include "net/lottery_updater.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include <deque>
#include <fstream>
#include <functional>
#include <set>

#include <fmt/printf.h>

#include "lottery/file_io.h"
#include "lottery/messages.h"
#include "net/messages.h"
#include "platform/bundled_source.h"
#include "cli/net/curl_http_source.h"
#include "platform/qt_http_source.h"
#include "support/fake_ports.h"

namespace tessor::test {
namespace {

namespace fs = std::filesystem;
const fs::path kDemo = fs::path(TESSOR_SOURCE_DIR) / "data" / "updates";

// Each download test runs through the windowed program's network port and through the command line's.
std::unique_ptr<HttpSource> MakeHttpSource(const std::string& port, HttpOptions options) {
    if (port == "curl") return std::make_unique<CurlHttpSource>(std::move(options));
    return std::make_unique<QtHttpSource>(std::move(options));
}

QCoreApplication& App() {
    static int argc = 1;
    static char name[] = "tessor_net_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

std::vector<std::uint8_t> Bytes(const fs::path& path) {
    return ReadWholeFile(path, nullptr).value_or(std::vector<std::uint8_t>{});
}

void Write(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

LotteryDef PeekDef(const fs::path& path) {
    auto bytes = Bytes(path);
    bytes.resize(LotteryDef::Size);
    return LotteryDef::FromBytes(
        std::span<const std::uint8_t, LotteryDef::Size>(bytes.data(), LotteryDef::Size));
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Every file under a folder, as relative paths.
std::set<std::string> Tree(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        names.insert(fs::relative(e.path(), dir).string());
    return names;
}

struct FakeView final : UpdateView {
    std::deque<int> choices;
    bool openAnother = false;
    int stopAfterSteps = -1;
    // Another program's turn in the middle of a download: called after that many steps.
    int actAfterSteps = -1;
    std::function<void()> act;
    int missing = 0, retries = 0;
    std::vector<std::string> titles;
    std::vector<std::vector<std::string>> offered;  // the names
    std::vector<UpdateResults> completes;

    void Run(UpdateJob& job) override {
        titles.push_back(job.Title());
        int steps = 0;
        while (job.Step()) {
            ++steps;
            if (steps == actAfterSteps && act) act();
            if (steps == stopAfterSteps) job.Stop();
        }
    }
    bool MissingLotteryData() override {
        ++missing;
        return openAnother;
    }
    bool RetryConnection() override {
        ++retries;
        return false;
    }
    int ChooseLottery(const std::vector<LotteryEntry>& entries, int) override {
        std::vector<std::string> names;
        for (const auto& e : entries) names.push_back(e.name);
        offered.push_back(names);
        if (choices.empty()) return -1;
        const int c = choices.front();
        choices.pop_front();
        return c;
    }
    void DownloadComplete(const UpdateResults& results) override { completes.push_back(results); }
};

class UpdaterTest : public ::testing::TestWithParam<const char*> {
  protected:
    static void SetUpTestSuite() {
        App();
        s_root = fs::temp_directory_path() / fmt::format("tessor_net_{}", QCoreApplication::applicationPid());
        fs::remove_all(s_root);
        fs::create_directories(s_root / "server");
        s_server = new QProcess;
        s_server->start(TESSOR_PYTHON,
                        {TESSOR_UPDATE_SERVER, QString::fromStdString((s_root / "server").string())});
        ASSERT_TRUE(s_server->waitForStarted(5000));
        ASSERT_TRUE(s_server->waitForReadyRead(10000));
        s_port = s_server->readLine().trimmed().toInt();
        ASSERT_GT(s_port, 0);
    }
    static void TearDownTestSuite() {
        s_server->closeWriteChannel();  // the server ends when its input closes
        if (!s_server->waitForFinished(5000)) s_server->kill();
        delete s_server;
        s_server = nullptr;
        fs::remove_all(s_root);
    }

    void SetUp() override {
        const fs::path server = s_root / "server";
        fs::remove_all(server / "updates");
        fs::remove_all(s_root / "work");
        fs::create_directories(server / "updates");
        fs::create_directories(s_root / "work");
        for (const auto& e : fs::directory_iterator(kDemo))
            if (e.path().extension() == ".lot" || e.path().extension() == ".hst" ||
                e.path().filename() == "updates.txt")
                fs::copy_file(e.path(), server / "updates" / e.path().filename());
        settings.SetString("Settings", LotteryUpdater::SourceKey, Url(""));
        settings.SetInt("Settings", "ServerTimeout", 1);
        ws = std::make_unique<Workspace>(Work(), prompt, settings, clock);
    }

    std::string Url(const std::string& path) const {
        return fmt::format("http://127.0.0.1:{}/{}", s_port, path);
    }
    fs::path Work() const { return s_root / "work"; }
    fs::path Served(const std::string& name) const { return s_root / "server" / "updates" / name; }
    LotteryUpdater& Updater() {
        if (!http) http = MakeHttpSource(GetParam(), HttpOptionsFrom(settings));
        if (!updater) updater = std::make_unique<LotteryUpdater>(*ws, *http, view, "");
        return *updater;
    }
    // The demo 6/49 lottery held locally with some of the server's draws missing.
    void HoldDemo649Without(std::vector<int> missing) {
        fs::copy_file(kDemo / "demo649.lot", Work() / "demo649.lot");
        const auto all = Bytes(kDemo / "demo649.hst");
        std::vector<std::uint8_t> local;
        for (std::size_t i = 0; i * 128 < all.size(); ++i)
            if (std::find(missing.begin(), missing.end(), static_cast<int>(i)) == missing.end())
                local.insert(local.end(), all.begin() + i * 128, all.begin() + (i + 1) * 128);
        Write(Work() / "demo649.hst", local);
        ws->SetCurrentLotteryFile("demo649.lot");
        ASSERT_TRUE(ws->LoadLotteryDefinition("demo649.lot"));
        ws->LoadHistory(false, false, true);
    }
    bool Shown(const std::string& text) const {
        const auto texts = prompt.Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    static inline fs::path s_root;
    static inline QProcess* s_server = nullptr;
    static inline int s_port = 0;

    FakePrompt prompt;
    MemorySettings settings;
    FixedClock clock;
    FakeView view;
    std::unique_ptr<Workspace> ws;
    std::unique_ptr<HttpSource> http;
    std::unique_ptr<LotteryUpdater> updater;
};

TEST_P(UpdaterTest, CurrentLotteryGetsExactlyTheMissingDrawsOnce) {
    HoldDemo649Without({0, 1, 2, 40});
    const std::size_t before = ws->History().Count();
    Updater().DownloadCurrentLottery();
    EXPECT_EQ(ws->History().Count(), before + 4);
    EXPECT_EQ(Bytes(Work() / "demo649.hst"), Bytes(Served("demo649.hst")));
    ASSERT_EQ(view.completes.size(), 1u);
    EXPECT_EQ(view.completes[0].Rows(), std::vector<std::string>{"Demo Lotto 6/49\t4"});
    EXPECT_EQ(view.completes[0].total, 4);
    EXPECT_EQ(view.titles, std::vector<std::string>{msg::UpdatingHistoryTitle});

    // Nothing new: no results entry and a total of 0.
    Updater().DownloadCurrentLottery();
    EXPECT_TRUE(Updater().Results().entries.empty());
    EXPECT_EQ(Updater().Results().total, 0);
    EXPECT_EQ(Bytes(Work() / "demo649.hst"), Bytes(Served("demo649.hst")));
    EXPECT_TRUE(prompt.shown.empty()) << prompt.Texts().front();
}

TEST_P(UpdaterTest, StoppingKeepsTheDrawsReadSoFar) {
    HoldDemo649Without({0, 1, 2, 3, 4, 5});
    view.stopAfterSteps = 3;
    Updater().DownloadCurrentLottery();
    EXPECT_EQ(Updater().Results().total, 3);
    // The three are on disk as well.
    EXPECT_EQ(fs::file_size(Work() / "demo649.hst"), fs::file_size(Served("demo649.hst")) - 3 * 128);
}

TEST_P(UpdaterTest, ServerFailures) {
    HoldDemo649Without({0});
    const std::string index = "[paths]\nlottery2=updates\nhistory2=%s\n[loadlots]2217\ndemo649\n";

    // 404: the file is named; the draws held stay, so "Missing Lottery Data" is not needed.
    WriteText(Served("updates.txt"), fmt::sprintf(index, "nowhere"));
    Updater().DownloadCurrentLottery();
    ASSERT_EQ(prompt.Texts().size(), 1u);
    EXPECT_EQ(prompt.Texts()[0].rfind(fmt::sprintf(msg::FileNotOnServer, Url("nowhere/demo649.hst")), 0), 0u);
    EXPECT_EQ(view.missing, 0);

    // Another status asks whether to try again, and Yes does.
    updater.reset();
    prompt.Clear();
    WriteText(Served("updates.txt"), fmt::sprintf(index, "status/503/updates"));
    prompt.answers = {Answer::Yes, Answer::No};
    Updater().DownloadCurrentLottery();
    const std::string again =
        fmt::sprintf(msg::CouldNotOpenOnServer, Url("status/503/updates/demo649.hst"), 503L);
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{again, again}));
    EXPECT_EQ(view.missing, 0);

    // Redirects are followed.
    updater.reset();
    prompt.Clear();
    WriteText(Served("updates.txt"), fmt::sprintf(index, "redirect/2/updates"));
    Updater().DownloadCurrentLottery();
    EXPECT_EQ(Updater().Results().total, 1);
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_P(UpdaterTest, SilentServerAsksTheNoResponseQuestion) {
    HoldDemo649Without({0, 1});
    // The body stops after one and a half records: the user waits once, then chooses to exit.
    WriteText(Served("updates.txt"),
              "[paths]\nlottery2=updates\nhistory2=stall/192/updates\n[loadlots]2217\ndemo649\n");
    prompt.answers = {Answer::No, Answer::Yes};
    Updater().DownloadCurrentLottery();
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{msg::NoServerResponse, msg::NoServerResponse}));
    EXPECT_TRUE(Updater().ExitRequested());
    EXPECT_EQ(Updater().Results().total, 1);  // the one whole record

    // A server that never answers at all.
    updater.reset();
    prompt.Clear();
    settings.SetString("Settings", LotteryUpdater::SourceKey, Url("hang"));
    prompt.answers = {Answer::Yes};
    Updater().DownloadAllLotteries();
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{msg::NoServerResponse});
    EXPECT_TRUE(Updater().ExitRequested());
}

TEST_P(UpdaterTest, TruncatedRecordEndsTheFile) {
    HoldDemo649Without({0, 1});
    auto served = Bytes(Served("demo649.hst"));
    served.resize(128 + 100);  // the newest draw and part of the next
    Write(Served("demo649.hst"), served);
    Updater().DownloadCurrentLottery();
    EXPECT_EQ(Updater().Results().total, 1);
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_P(UpdaterTest, NewLotteriesThenAllLotteries) {
    Updater().DownloadNewLotteries();
    ASSERT_EQ(view.offered.size(), 1u);
    EXPECT_EQ(view.offered[0],
              (std::vector<std::string>{"Demo Lotto 6/49", "Demo Five 5/35", "Demo Euro 5/50 + 2/12",
                                        "Demo Lotto 6/59 Twice Daily"}));
    for (const char* name : {"demo649", "demo535", "demo550", "demo659"}) {
        EXPECT_EQ(fs::file_size(Work() / (std::string(name) + ".lot")), LotteryDef::Size) << name;
        EXPECT_EQ(Bytes(Work() / (std::string(name) + ".hst")), Bytes(Served(std::string(name) + ".hst")))
            << name;
    }
    ASSERT_EQ(view.completes.size(), 1u);
    EXPECT_EQ(view.completes[0].entries.size(), 4u);

    Updater().DownloadNewLotteries();
    EXPECT_TRUE(Shown(msg::NoNewLotteries));

    // The server gains a draw for one lottery: "All Lotteries" adds just that.
    auto h = Bytes(Served("demo535.hst"));
    std::vector<std::uint8_t> newer(h.begin(), h.begin() + 128);
    newer[0] = '3', newer[1] = '0', newer[3] = '1', newer[4] = '2', newer[6] = '2',
    newer[9] = '6';  // 30/12/2026
    newer.insert(newer.end(), h.begin(), h.end());
    Write(Served("demo535.hst"), newer);
    Updater().DownloadAllLotteries();
    EXPECT_EQ(Updater().Results().Rows(), std::vector<std::string>{"Demo Five 5/35\t1"});
    EXPECT_EQ(Bytes(Work() / "demo535.hst"), newer);
}

TEST_P(UpdaterTest, OpeningGoesThroughTheUpdatePath) {
    // First start: no lottery named, nothing held. The lotteries on offer are fetched and one is chosen.
    ws->SetUpdates(&Updater());
    view.choices = {1};
    ASSERT_TRUE(ws->OpenLottery(false, nullptr, true));
    EXPECT_EQ(ws->CurrentLotteryFile(), "demo535.lot");
    EXPECT_EQ(ws->History().Count(), Bytes(Served("demo535.hst")).size() / 128);

    // The next open refreshes the definition but keeps what the user keeps in it.
    ws->SetDrawsInUse(6);
    ws->MutableDef().Name.Set("Local name");
    ASSERT_TRUE(ws->SaveLotteryFile());
    ASSERT_TRUE(ws->OpenLottery(false, nullptr, true));
    EXPECT_EQ(ws->Def().Name.Text(), "Demo Five 5/35");
    EXPECT_EQ(ws->DrawsInUse(), 7);
    auto onDisk = PeekDef(Work() / "demo535.lot");
    EXPECT_EQ(onDisk.DrawsInUse, 7);
    EXPECT_EQ(onDisk.Name.Text(), "Demo Five 5/35");
    EXPECT_EQ(fs::file_size(Work() / "demo535.lot"), LotteryFileSize);  // the group ranges stay

    // "Open Lottery" offers what is held when nothing is new.
    view.choices = {0};
    EXPECT_TRUE(ws->OpenAnotherLottery());
    EXPECT_EQ(view.offered.back().size(), 4u);
}

TEST_P(UpdaterTest, HostileIndexChangesNothingOutsideTheWorkingFolder) {
    // A lottery whose definition names a history file in another folder.
    auto def = Bytes(kDemo / "demo649.lot");
    std::fill(def.begin() + 50, def.begin() + 64, 0);
    const std::string sneaky = "evil649/../x";
    std::copy(sneaky.begin(), sneaky.end(), def.begin() + 50);
    Write(s_root / "server" / "updates" / "evil649.lot", def);
    // Huge: an index of 3 MB and a history far over the download limit.
    std::string index =
        "[paths]\nlottery2=updates\nhistory2=updates\n[loadlots]0\n../evil\nsub/x\n..\n"
        "abcdefghijklm\n/tmp/x\nevil649\ndemo550\n";
    index += std::string(3 << 20, 'x');
    WriteText(Served("updates.txt"), index);
    settings.SetInt("Settings", "MaxDownloadKB", 64);
    const auto beforeSettingUp = Tree(s_root / "server");

    view.choices = {0};
    Updater().DownloadNewLotteries();
    EXPECT_TRUE(Shown(fmt::sprintf(msg::UnsafeLotteryName, "../evil")));
    EXPECT_TRUE(Shown(fmt::sprintf(msg::BadRemoteLottery, "evil649.lot")));
    EXPECT_EQ(Tree(s_root / "server"), beforeSettingUp);
    for (const auto& name : Tree(Work())) EXPECT_TRUE(IsBareFileName(name)) << name;
    EXPECT_FALSE(fs::exists(Work() / "evil649.lot"));
    // The history stopped at the download limit: 64 KB of 192-byte records.
    ASSERT_FALSE(view.completes.empty());
    EXPECT_EQ(view.completes[0].Rows(),
              std::vector<std::string>{fmt::format("Demo Euro 5/50 + 2/12\t{}", 65536 / 192)});
    EXPECT_EQ(fs::file_size(Work() / "demo550.hst"), (65536 / 192) * 192u);

    // Locations outside the source are refused before anything is fetched.
    for (const char* base : {"../..", "file:///etc", "updates/../.."}) {
        updater.reset();
        prompt.Clear();
        WriteText(Served("updates.txt"), fmt::format("[paths]\nlottery2={}\n[loadlots]0\ndemo649\n", base));
        Updater().DownloadNewLotteries();
        EXPECT_TRUE(Shown(fmt::sprintf(msg::UnsafeLocation, base))) << base;
        EXPECT_FALSE(fs::exists(Work() / "demo649.lot"));
    }
}

}  // namespace
}  // namespace tessor::test

namespace tessor::test {
namespace {

// A draw for a date the server does not have, added by another program while the update downloads.
DrawRecord HandAddedDraw() {
    DrawRecord r{};
    r.SetDate("04/01/1975");
    r.numbers = {1, 2, 3, 4, 5, 0};
    return r;
}

// An update of a lottery that is not open goes through the history's lock and lays the new draws over
// the file as it is then: a draw another program saved meanwhile stays, as does every record a load
// does not take (a second record of one date, a date before 1960, a short last record).
TEST_P(UpdaterTest, AnUpdateOfALotteryNotOpenKeepsWhatAnotherProgramSavedAndWhatNoLoadTakes) {
    fs::copy_file(kDemo / "demo535.lot", Work() / "demo535.lot");
    const auto served = Bytes(Served("demo535.hst"));
    std::vector<std::uint8_t> local(served.begin() + 3 * 128, served.end());
    std::vector<std::uint8_t> unread(served.begin() + 5 * 128, served.begin() + 6 * 128);  // a second one
    auto old = unread;
    std::copy_n("01/01/1959", 10, old.begin());  // before 1960: no key
    unread.insert(unread.end(), old.begin(), old.end());
    unread.insert(unread.end(), {1, 2, 3, 4, 5});  // trailing bytes
    local.insert(local.end(), unread.begin(), unread.end());
    Write(Work() / "demo535.hst", local);
    WriteText(Served("updates.txt"), "[paths]\nlottery2=updates\nhistory2=updates\n[loadlots]2217\ndemo535\n");

    view.actAfterSteps = 1;
    view.act = [&] {
        FakePrompt otherPrompt;
        MemorySettings otherSettings;
        Workspace other(Work(), otherPrompt, otherSettings, clock);
        ASSERT_TRUE(other.LoadLotteryDefinition("demo535.lot"));
        other.LoadHistory(false, false, true);
        ASSERT_TRUE(other.MutableHistory().InsertDraw(HandAddedDraw(), DateForm::DayFirst));
        ASSERT_TRUE(other.SaveHistory());
    };
    Updater().DownloadAllLotteries();
    EXPECT_EQ(Updater().Results().Rows(), std::vector<std::string>{"Demo Five 5/35\t3"});
    EXPECT_FALSE(Updater().Results().failed);

    const auto held = Bytes(Work() / "demo535.hst");
    std::vector<std::uint8_t> expected(served);
    const auto added = HandAddedDraw().ToPackedBytes();
    expected.insert(expected.end(), added.begin(), added.end());  // the oldest draw
    expected.insert(expected.end(), unread.begin(), unread.end());
    EXPECT_EQ(held, expected);
}

// A save that fails is no success: the draws are not reported as added, the update counts as failed and
// the file stays as it was; for the open lottery as for any other.
TEST_P(UpdaterTest, AnUpdateWhoseSaveFailsReportsNoDrawsAdded) {
    HoldDemo649Without({0, 1});
    fs::copy_file(kDemo / "demo535.lot", Work() / "demo535.lot");
    const auto served535 = Bytes(Served("demo535.hst"));
    Write(Work() / "demo535.hst", std::vector<std::uint8_t>(served535.begin() + 128, served535.end()));
    const auto before649 = Bytes(Work() / "demo649.hst");
    // A lock file that cannot be opened.
    fs::create_directory(Work() / ".demo649.hst.lock");
    fs::create_directory(Work() / ".demo535.hst.lock");

    Updater().DownloadAllLotteries();
    EXPECT_TRUE(Updater().Results().failed);
    EXPECT_TRUE(Updater().Results().entries.empty());
    EXPECT_EQ(Updater().Results().total, 0);
    EXPECT_EQ(Bytes(Work() / "demo649.hst"), before649);
    EXPECT_EQ(Bytes(Work() / "demo535.hst"), std::vector<std::uint8_t>(served535.begin() + 128, served535.end()));
    EXPECT_TRUE(Shown(".demo649.hst.lock: File error: Is a directory"));
    EXPECT_TRUE(Shown(".demo535.hst.lock: File error: Is a directory"));
}

TEST_P(UpdaterTest, AHistoryThatCannotBeFetchedIsAFailedUpdate) {
    HoldDemo649Without({0});
    WriteText(Served("updates.txt"), "[paths]\nlottery2=updates\nhistory2=nowhere\n[loadlots]2217\ndemo649\n");
    Updater().DownloadCurrentLottery();
    EXPECT_TRUE(Updater().Results().failed);
    updater.reset();
    WriteText(Served("updates.txt"), "[paths]\nlottery2=updates\nhistory2=updates\n[loadlots]2217\ndemo649\n");
    Updater().DownloadCurrentLottery();
    EXPECT_FALSE(Updater().Results().failed);
    EXPECT_EQ(Updater().Results().total, 1);
}

// However the server trickles, a file ends at its deadline, with a message, and the update has failed.
TEST_P(UpdaterTest, ATricklingServerEndsAtTheDeadline) {
    HoldDemo649Without({0, 1});
    const auto before = Bytes(Work() / "demo649.hst");
    settings.SetInt("Settings", DownloadDeadlineKey, 1);
    settings.SetInt("Settings", "ServerTimeout", 30);
    WriteText(Served("updates.txt"), "[paths]\nlottery2=updates\nhistory2=drip/0.3/updates\n[loadlots]2217\ndemo649\n");
    Updater().DownloadCurrentLottery();
    EXPECT_TRUE(Updater().Results().failed);
    EXPECT_TRUE(Shown(fmt::format("The server did not send \"{}\" within 1 seconds. Try again later.",
                                  Url("drip/0.3/updates/demo649.hst"))))
        << prompt.Texts().front();
    EXPECT_EQ(Bytes(Work() / "demo649.hst"), before);
}

TEST_P(UpdaterTest, ARedirectToAnotherHostIsNotFollowed) {
    HoldDemo649Without({0});
    const auto before = Bytes(Work() / "demo649.hst");
    WriteText(Served("updates.txt"), "[paths]\nlottery2=updates\nhistory2=offsite/updates\n[loadlots]2217\ndemo649\n");
    Updater().DownloadCurrentLottery();
    EXPECT_TRUE(Updater().Results().failed);
    ASSERT_FALSE(prompt.shown.empty());
    EXPECT_NE(prompt.Texts().front().find("another server. It was not followed."), std::string::npos)
        << prompt.Texts().front();
    EXPECT_EQ(Bytes(Work() / "demo649.hst"), before);
}

TEST_P(UpdaterTest, BundledSourceWorksWithoutNetwork) {
    const std::string bundled = BundledUpdateSourceUrl();
    ASSERT_EQ(bundled.rfind("file:///", 0), 0u) << bundled;
    settings.SetString("Settings", LotteryUpdater::SourceKey, "");
    http = MakeHttpSource(GetParam(), HttpOptionsFrom(settings));
    updater = std::make_unique<LotteryUpdater>(*ws, *http, view, bundled);
    Updater().DownloadNewLotteries();
    ASSERT_EQ(view.offered.size(), 1u);
    EXPECT_EQ(view.offered[0].size(), 4u);
    EXPECT_EQ(Bytes(Work() / "demo659.hst"), Bytes(kDemo / "demo659.hst"));
    EXPECT_TRUE(prompt.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Ports, UpdaterTest, ::testing::Values("qt", "curl"));

}  // namespace
}  // namespace tessor::test
