// How each download ends, as the player sees it: a local HTTP server on 127.0.0.1 that logs every request,
// and a source that is gone, has nothing new, lacks a file or does not list the player's own lottery.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>

#include <fstream>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "lottery/file_io.h"
#include "net/lottery_updater.h"
#include "net/messages.h"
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

std::vector<std::uint8_t> Bytes(const fs::path& path) {
    return ReadWholeFile(path, nullptr).value_or(std::vector<std::uint8_t>{});
}

void Write(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> Lines(const fs::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Records what the update windows were asked to show.
struct RecordingView final : UpdateView {
    std::vector<std::string> retries;         // "location: reason" of each "Internet Connection"
    std::vector<std::string> missingReasons;  // of each "Missing Lottery Data"
    std::vector<UpdateResults> completes;

    void Run(UpdateJob& job) override {
        while (job.Step()) {
        }
    }
    bool MissingLotteryData() override { return MissingLotteryDataBecause({}); }
    bool MissingLotteryDataBecause(const std::string& reason) override {
        missingReasons.push_back(reason);
        return false;
    }
    bool RetryConnection() override { return RetryConnectionTo({}, {}); }
    bool RetryConnectionTo(const std::string& location, const std::string& reason) override {
        retries.push_back(location + ": " + reason);
        return false;
    }
    int ChooseLottery(const std::vector<LotteryEntry>&, int) override { return -1; }
    void DownloadComplete(const UpdateResults& results) override { completes.push_back(results); }
};

class DownloadOutcomes : public ::testing::TestWithParam<const char*> {
  protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "tessor_net_tests";
        static char* argv[] = {name, nullptr};
        // Made here only when no other suite of this program made one; then it goes with the suite.
        if (!QCoreApplication::instance()) s_app = new QCoreApplication(argc, argv);
        s_root = fs::temp_directory_path() /
                 fmt::format("tessor_outcomes_{}", QCoreApplication::applicationPid());
        fs::remove_all(s_root);
        fs::create_directories(s_root / "server");
        s_server = new QProcess;
        s_server->start(TESSOR_PYTHON, {TESSOR_UPDATE_SERVER, QString::fromStdString((s_root / "server").string()),
                                        QString::fromStdString(Log().string())});
        ASSERT_TRUE(s_server->waitForStarted(5000));
        ASSERT_TRUE(s_server->waitForReadyRead(10000));
        s_port = s_server->readLine().trimmed().toInt();
        ASSERT_GT(s_port, 0);
    }
    static void TearDownTestSuite() {
        s_server->closeWriteChannel();
        if (!s_server->waitForFinished(5000)) s_server->kill();
        delete s_server;
        s_server = nullptr;
        fs::remove_all(s_root);
        delete s_app;
        s_app = nullptr;
    }
    static fs::path Log() { return s_root / "requests.log"; }

    void SetUp() override {
        fs::remove_all(s_root / "server" / "updates");
        fs::remove_all(Work());
        fs::create_directories(s_root / "server" / "updates");
        fs::create_directories(Work());
        for (const auto& e : fs::directory_iterator(kDemo))
            if (e.path().extension() != ".md") fs::copy_file(e.path(), Served(e.path().filename().string()));
        settings.SetString("Settings", LotteryUpdater::SourceKey, Url());
        settings.SetInt("Settings", "ServerTimeout", 2);
        ws = std::make_unique<Workspace>(Work(), prompt, settings, clock);
        fs::remove(Log());
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}", s_port); }
    fs::path Work() const { return s_root / "work"; }
    fs::path Served(const std::string& name) const { return s_root / "server" / "updates" / name; }
    // A new updater, as a new start of the program would make.
    LotteryUpdater& Updater() {
        updater.reset();
        http = MakeHttpSource(GetParam(), HttpOptionsFrom(settings));
        updater = std::make_unique<LotteryUpdater>(*ws, *http, view, "");
        ws->SetUpdates(updater.get());
        return *updater;
    }
    // A lottery held locally, with the first `missing` of the source's draws not held.
    void Hold(const std::string& lot, const std::string& hst, std::size_t missing) {
        fs::copy_file(kDemo / lot, Work() / lot, fs::copy_options::overwrite_existing);
        const auto all = Bytes(kDemo / hst);
        Write(Work() / hst, std::vector<std::uint8_t>(all.begin() + static_cast<long>(missing * 128), all.end()));
        ws->SetCurrentLotteryFile(lot);
        ASSERT_TRUE(ws->LoadLotteryDefinition(lot));
        ws->LoadHistory(false, false, true);
    }
    // The player's own 6/49 lottery ("Ne&w Lottery"), with draws of its own: no source lists it.
    void HoldOwnLottery() {
        auto bytes = Bytes(kDemo / "demo649.lot");
        bytes.resize(LotteryFileSize);
        LotteryDef def = LotteryDef::FromBytes(std::span<const std::uint8_t, LotteryDef::Size>(bytes.data(), LotteryDef::Size));
        def.Name.Set("My 6/49");
        def.HistoryFileName.Set("real649.hst");
        const auto block = def.ToBytes();
        std::copy(block.begin(), block.end(), bytes.begin());
        Write(Work() / "real649.lot", bytes);
        fs::copy_file(kDemo / "demo649.hst", Work() / "real649.hst");
    }

    static inline fs::path s_root;
    static inline QCoreApplication* s_app = nullptr;
    static inline QProcess* s_server = nullptr;
    static inline int s_port = 0;

    FakePrompt prompt;
    MemorySettings settings;
    FixedClock clock;
    RecordingView view;
    std::unique_ptr<Workspace> ws;
    std::unique_ptr<HttpSource> http;
    std::unique_ptr<LotteryUpdater> updater;
};

TEST_P(DownloadOutcomes, NewDrawsThenNothingNew) {
    Hold("demo649.lot", "demo649.hst", 3);
    Updater().DownloadCurrentLottery();
    ASSERT_EQ(view.completes.size(), 1u);
    EXPECT_EQ(view.completes[0].Rows(), std::vector<std::string>{"Demo Lotto 6/49\t3"});
    // Nothing new still ends with "Download Complete", with 0 added.
    Updater().DownloadCurrentLottery();
    ASSERT_EQ(view.completes.size(), 2u);
    EXPECT_EQ(view.completes[1].total, 0);
    EXPECT_TRUE(view.completes[1].entries.empty());
    // "All Lotteries" likewise, though nothing was new.
    Updater().DownloadAllLotteries();
    ASSERT_EQ(view.completes.size(), 3u);
    EXPECT_EQ(view.completes[2].total, 0);
    EXPECT_TRUE(prompt.shown.empty()) << prompt.Texts().front();
}

TEST_P(DownloadOutcomes, UnreachableSourceIsNamedWithTheError) {
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const std::string gone = fmt::format("http://127.0.0.1:{}", closed.serverPort());
    closed.close();
    settings.SetString("Settings", LotteryUpdater::SourceKey, gone);
    Hold("demo649.lot", "demo649.hst", 3);
    const std::size_t held = ws->History().Count();

    Updater().DownloadCurrentLottery();
    Updater().DownloadAllLotteries();
    Updater().DownloadNewLotteries();  // "could not reach", not "no new lotteries"
    ASSERT_EQ(view.retries.size(), 3u);
    for (const auto& retry : view.retries) {
        EXPECT_EQ(retry.rfind(gone + "/updates/updates.txt: ", 0), 0u) << retry;
        EXPECT_GT(retry.size(), gone.size() + 22) << "no reason given: " << retry;
    }
    EXPECT_TRUE(prompt.shown.empty()) << prompt.Texts().front();
    EXPECT_TRUE(view.completes.empty());
    EXPECT_EQ(ws->History().Count(), held);
}

TEST_P(DownloadOutcomes, NoSourceSet) {
    settings.SetString("Settings", LotteryUpdater::SourceKey, "");
    Hold("demo649.lot", "demo649.hst", 0);
    Updater().DownloadCurrentLottery();
    Updater().DownloadNewLotteries();
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{msg::NoSourceSet, msg::NoSourceSet}));
    EXPECT_TRUE(view.retries.empty());

    // A first start in an empty folder: nothing to open and nowhere to fetch from is said, not left silent.
    prompt.Clear();
    fs::remove_all(Work());
    fs::create_directories(Work());
    settings.SetString("Settings", "CurrentLottery", "");
    ws = std::make_unique<Workspace>(Work(), prompt, settings, clock);
    Updater();
    EXPECT_FALSE(ws->OpenLottery(false, nullptr, true));
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{msg::NoSourceSet});
}

TEST_P(DownloadOutcomes, MissingFileOnTheSource) {
    std::ofstream(Served("updates.txt"), std::ios::trunc)
        << "[paths]\nlottery2=updates\nhistory2=nowhere\n[loadlots]2217\ndemo649\ndemo535\n";
    const std::string missing = fmt::sprintf(msg::FileNotOnServer, Url() + "/nowhere/demo649.hst");

    // Draws held: the file is named and the draws are kept; "Missing Lottery Data" is not warranted.
    Hold("demo649.lot", "demo649.hst", 3);
    const int held = static_cast<int>(ws->History().Count());
    Updater().DownloadCurrentLottery();
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{missing + "\n\n" +
                                                       fmt::sprintf(msg::KeptLocalDraws, held, "Demo Lotto 6/49")});
    EXPECT_TRUE(view.missingReasons.empty());

    // No draws at all: "Missing Lottery Data", with the reason.
    prompt.Clear();
    Write(Work() / "demo649.hst", {});
    ws->LoadHistory(false, false, true);
    Updater().DownloadCurrentLottery();
    EXPECT_EQ(view.missingReasons, std::vector<std::string>{missing});
    EXPECT_TRUE(prompt.shown.empty());

    // "All Lotteries": one message that lists each history that could not be fetched.
    Hold("demo535.lot", "demo535.hst", 0);
    Updater().DownloadAllLotteries();
    ASSERT_EQ(prompt.Texts().size(), 1u);
    EXPECT_NE(prompt.Texts()[0].find(msg::HistoriesNotFetched), std::string::npos);
    EXPECT_NE(prompt.Texts()[0].find(Url() + "/nowhere/demo535.hst"), std::string::npos) << prompt.Texts()[0];
}

TEST_P(DownloadOutcomes, OwnLotteryOpensQuietlyAndIsKeptByHand) {
    HoldOwnLottery();
    ws->SetCurrentLotteryFile("real649.lot");
    ASSERT_TRUE(ws->LoadLotteryDefinition("real649.lot"));
    const std::size_t draws = Bytes(Work() / "real649.hst").size() / 128;

    // The first open ever asks the source for its index only, and says nothing.
    Updater();
    ASSERT_TRUE(ws->OpenLottery(false, nullptr, true));
    EXPECT_EQ(Lines(Log()), std::vector<std::string>{"/updates/updates.txt"});
    EXPECT_TRUE(prompt.shown.empty()) << prompt.Texts().front();

    // Every later open, in a new run of the program, asks nothing at all.
    for (int run = 0; run < 2; ++run) {
        fs::remove(Log());
        Updater();
        ASSERT_TRUE(ws->OpenLottery(false, nullptr, true));
        EXPECT_FALSE(fs::exists(Log())) << Lines(Log()).front();
        EXPECT_EQ(ws->Def().Name.Text(), "My 6/49");
        EXPECT_EQ(ws->History().Count(), draws);
    }
    EXPECT_TRUE(prompt.shown.empty()) << prompt.Texts().front();
    EXPECT_TRUE(view.missingReasons.empty());
    EXPECT_TRUE(view.completes.empty());

    // Asked to download, it says once how its results are kept, and changes nothing.
    const auto before = Bytes(Work() / "real649.hst");
    Updater().DownloadCurrentLottery();
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{fmt::sprintf(msg::KeptByHand, "My 6/49")});
    EXPECT_TRUE(view.completes.empty());
    EXPECT_EQ(Bytes(Work() / "real649.hst"), before);

    // "All Lotteries" with only lotteries of one's own says there is nothing on the source to update.
    prompt.Clear();
    Updater().DownloadAllLotteries();
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{msg::NoneHeldOnSource});
}

INSTANTIATE_TEST_SUITE_P(Ports, DownloadOutcomes, ::testing::Values("qt", "curl"));

}  // namespace
}  // namespace tessor::test
