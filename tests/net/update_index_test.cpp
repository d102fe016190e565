#include "net/update_index.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "lottery/draw_entry.h"
#include "lottery/history_file.h"
#include "lottery/history_text.h"
#include "net/history_merge.h"

namespace tessor::test {
namespace {

TEST(UpdateIndex, ReadsSectionsKeysAndVersionGatedLists) {
    const char* text =
        "// Comment [paths] that starts nothing\r\n"
        "x\r\n"
        "[PATHS]\r\n"
        "LOTTERY2=HTTP://Example.COM/Lots\r\n"
        "history2=updates/h\r\n"
        "history_full2=updates/full \r\n"
        "other2=ignored\r\n"
        "[lotteries]\n"
        "uk649=UK Lotto\n"
        "[loadlots]2218\n"
        "future\n"
        "[loadlots]2217\n"
        "UK649\n"
        "skr645\n"
        "// dropped\n"
        "uk649\n"
        "[loadlots]1000\n"
        "de649\n";
    const UpdateIndex index = ParseUpdateIndex(text, 2217);
    EXPECT_EQ(index.lotteryBase, "http://example.com/lots");
    EXPECT_EQ(index.historyBase, "updates/h");
    EXPECT_EQ(index.historyFullBase, "updates/full");
    EXPECT_EQ(index.lotteries, (std::vector<std::string>{"uk649.lot", "skr645.lot", "de649.lot"}));
    EXPECT_TRUE(index.rejected.empty());
    // A newer program takes the list meant for it.
    EXPECT_EQ(ParseUpdateIndex(text, 2218).lotteries.front(), "future.lot");
}

TEST(UpdateIndex, NamesThatAreNotPlainFileNamesAreRejected) {
    const UpdateIndex index = ParseUpdateIndex(
        "[loadlots]0\n../evil\nsub/x\n..\nabcdefghijklm\nabcdefghijkl\nwith "
        "space\na\\b\n/etc/passwd\nok_1-2\n");
    EXPECT_EQ(index.lotteries, (std::vector<std::string>{"abcdefghijkl.lot", "ok_1-2.lot"}));
    EXPECT_EQ(index.rejected, (std::vector<std::string>{"../evil", "sub/x", "..", "abcdefghijklm",
                                                        "with space", "a\\b", "/etc/passwd"}));
}

TEST(UpdateIndex, FileNamesFromTheNetwork) {
    struct Case {
        const char* name;
        const char* ext;
        bool ok;
    } cases[] = {
        {"demo649.hst", ".hst", true},
        {"DEMO649.HST", ".hst", true},
        {"abcdefghijkl.lot", ".lot", true},
        {"abcdefghijklm.lot", ".lot", false},
        {".lot", ".lot", false},
        {"a.b.lot", ".lot", false},
        {"../x.hst", ".hst", false},
        {"x.lot", ".hst", false},
        {"x/y.lot", ".lot", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsUpdateFileName(c.name, c.ext), c.ok) << c.name;
}

TEST(UpdateIndex, LocationsStayUnderTheSourceOrOnItsServer) {
    const std::string root = "file:///opt/tessor/share/";
    EXPECT_EQ(IndexLocation(root), "file:///opt/tessor/share/updates/updates.txt");
    EXPECT_EQ(ResolveLocation(root, "updates", "a.lot"), "file:///opt/tessor/share/updates/a.lot");
    const std::string web = "http://H.example:8080/tessor";
    EXPECT_EQ(ResolveLocation(web, "updates", "a.lot"), "http://H.example:8080/tessor/updates/a.lot");
    EXPECT_EQ(ResolveLocation(web, "http://h.example:8080/lots/", "a.lot"), "http://h.example:8080/lots/a.lot");
    EXPECT_EQ(ResolveLocation(web, "https://h.example", "a.lot"), "https://h.example/a.lot");
    for (const char* bad : {"", "..", "../x", "updates/../..", "/etc", "file:///etc", "ftp://h/x",
                            "http://h/../x", "http:///x", "up dates", "http://user@h/x",
                            // another server than the one the user chose
                            "http://other.example/lots", "https://h.example.evil/x", "http://127.0.0.1/x"})
        EXPECT_FALSE(ResolveLocation(web, bad, "a.lot")) << bad;
    // A local source has no server an index could name.
    EXPECT_FALSE(ResolveLocation(root, "http://h.example/lots", "a.lot"));
}

TEST(HistoryMerge, SkipsInvalidAndHeldDrawsAndKeepsTheMemoryForm) {
    LotteryDef def{};
    def.HistoryFileName.Set("t649.hst");
    def.HighestNumber = 49;
    def.NumbersDrawn = 6;
    def.BonusBallsDrawn = 1;
    auto record = [](const char* date, std::int16_t bonus2) {
        DrawRecord r;
        r.SetDate(date);
        r.numbers = {1, 2, 3, 4, 5, 6};
        r.bonus = {7, bonus2};
        return r.ToPackedBytes();
    };
    DrawHistory history;
    HistoryMerge merge(def, history, DateForm::MonthFirst);
    EXPECT_TRUE(merge.Merge(record("05/03/2005", 0)));
    EXPECT_FALSE(merge.Merge(record("05/03/2005", 0)));  // held already
    EXPECT_FALSE(merge.Merge(record("31/04/2005", 0)));  // no such day
    EXPECT_FALSE(merge.Merge(record("12/03/2005", 8)));  // a second bonus ball in a one-ball lottery
    const auto wide = DrawRecord{}.ToBytes();
    EXPECT_FALSE(merge.Merge(wide));  // not this lottery's record size
    EXPECT_EQ(merge.Added(), 1);
    ASSERT_EQ(history.Count(), 1u);
    EXPECT_EQ(history.At(1).DateText(), "03/05/2005");
}

// Every way a draw enters the program takes a date only when it is a day of the calendar: the history
// file, a download, a text import and the editor. (29 February of a common year would share its key with
// 1 March and push the real draw of that day out.)
TEST(DrawDates, OnlyCalendarDaysEnterAtAnyEntryPoint) {
    LotteryDef def{};
    def.HistoryFileName.Set("t649.hst");
    def.HighestNumber = 49;
    def.NumbersDrawn = 6;
    const LocalDateTime now{2026, 12, 1, 12, 0, 0};
    const struct {
        const char* date;
        bool real;
    } cases[] = {{"29/02/2004", true}, {"29/02/2000", true}, {"31/12/2005", true}, {"01/03/2005", true},
                 {"29/02/2005", false}, {"29/02/2100", false}, {"31/04/2005", false}, {"30/02/2004", false},
                 {"00/01/2005", false}, {"32/01/2005", false}, {"15/13/2005", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        DrawRecord record{};
        record.SetDate(c.date);
        record.numbers = {1, 2, 3, 4, 5, 6};
        const auto bytes = record.ToPackedBytes();
        // The history file: a record of no calendar day is not loaded.
        const HistoryReadResult read = ReadHistoryRecords(bytes, def, HistoryReadOptions{});
        EXPECT_EQ(read.history.Count(), c.real ? 1u : 0u);
        // A download.
        DrawHistory history;
        HistoryMerge merge(def, history, DateForm::DayFirst);
        EXPECT_EQ(merge.Merge(bytes), c.real);
        // A text import.
        const ImportLine line = ParseImportLine(fmt::format("{} 01 02 03 04 05 06", c.date), def, DateForm::DayFirst, now);
        EXPECT_EQ(line.kind == ImportLine::Kind::Draw, c.real);
        // The history editor.
        EXPECT_EQ(!CheckEntryDate(c.date, DateForm::DayFirst, now, nullptr), c.real);
        // The key itself.
        EXPECT_EQ(DrawKeyOf(c.date, 0, DateForm::DayFirst) >= 0, c.real);
    }
    // The real 1 March stays when the false 29 February comes first in a download.
    DrawHistory history;
    HistoryMerge merge(def, history, DateForm::DayFirst);
    for (const char* date : {"29/02/2005", "01/03/2005"}) {
        DrawRecord record{};
        record.SetDate(date);
        record.numbers = {1, 2, 3, 4, 5, 6};
        merge.Merge(record.ToPackedBytes());
    }
    ASSERT_EQ(history.Count(), 1u);
    EXPECT_EQ(history.At(1).DateText(), "01/03/2005");
}

}  // namespace
}  // namespace tessor::test
