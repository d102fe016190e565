#pragma once
// The numeric identifiers every menu item, tool bar button and accelerator sends. Other windows and the
// tests address commands by these numbers.

namespace tessor::cmd {

enum : int {
    // File
    OpenLottery = 32861,
    EditLottery = 32866,
    NewLottery = 32863,
    OpenFilterFile = 32797,
    NewFilterFile = 32798,
    ExportWorkingFile = 32809,
    ImportWorkingFile = 32810,
    ImportHistory = 32860,
    ExportHistory = 32859,
    DownloadCurrent = 32895,
    DownloadAll = 32896,
    DownloadNew = 32909,
    UpdateSource = 32990,  // where lottery data are downloaded from (this program's own)
    PrintLines = 32815,
    PrintLinesToFile = 32897,
    PrintGroupStats = 32819,
    GroupStatsToFile = 32820,
    PrintDrawsStats = 32824,
    DrawsStatsToFile = 32825,
    PrintNumberStats = 32821,
    NumberStatsToFile = 32822,
    PrintPairsStats = 32835,
    PairsStatsToFile = 32836,
    PrintTriadsStats = 32837,
    TriadsStatsToFile = 32838,
    Exit = 57665,

    // Filters and lines
    QuickStartWizard = 32883,
    HotColdFilters = 32906,
    HotNumberSets = 32911,
    RemoveCurrentFilters = 32783,
    LoadFilterSet = 32784,
    DeleteFilterSet = 32793,
    LoadLineSet = 32795,
    DeleteLineSet = 32796,
    SaveCurrentFilters = 32782,
    SaveCurrentLines = 32826,
    LineEditor = 32828,
    LineAnalyser = 32778,
    WinningFilters = 32829,

    // View
    DateFormDayFirst = 32868,
    DateFormMonthFirst = 32869,
    History = 32779,
    WinningNumbers = 32804,
    FiltersWindow = 32827,
    GroupStatistics = 32780,
    DrawsStatistics = 32823,
    NumberStatistics = 32818,
    NumberPairs = 32833,
    NumberTriads = 32834,
    StandardToolBar = 32921,
    DrawsToolBar = 32920,

    // Window
    Cascade = 57650,
    Tile = 57651,

    // Help
    HelpContents = 57666,
    HelpIndex = 32876,
    HelpTopic8 = 32870,
    HelpTopic16 = 32871,
    HelpTopic9 = 32872,
    HelpTopic13 = 32873,
    HelpTopic12 = 32874,
    HelpTopic17 = 32875,
    GuidedTour = 32878,
    About = 57664,
    Help = 57670,

    // Letter accelerators the filters window carries out
    FiltersAdd = 1006,
    FiltersBuild = 1013,
    FiltersReduce = 1015,
    FiltersRemove = 1007,
    FiltersOptions = 1008,
    FiltersPrint = 105,
    FiltersRestore = 1005,
    FiltersViewLines = 1014,
    KeyU = 113,
};

}  // namespace tessor::cmd

namespace tessor::ctrl {

// Controls of the draws tool bar.
enum : int {
    UseList = 1955,
    SelectDates = 1923,
    DrawsFrom = 1138,
    DrawsTo = 1918,
    TotalDraws = 1921,
};

}  // namespace tessor::ctrl
