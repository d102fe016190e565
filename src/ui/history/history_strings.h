/*
 * Declares the display texts used by the history, lottery-settings, coupon-layout, draw-days and
 * file-copy dialogs as constants. QT_TRANSLATE_NOOP leaves each literal unchanged and only marks
 * it for extraction. The translation is looked up by context and source text together, so changing
 * the wording of a text separates it from every existing translation of that text. Because the
 * constants are inline constexpr, every file that includes this header shares a single definition.
 */
#pragma once
// The texts of the history editor, the lottery settings, the coupon layout and the working-file copy
// dialogs, marked for translation in the "Tessor" context (see ui/common/strings.h).

#include "ui/common/strings.h"

namespace tessor::str {

// "History" and the draw editors.
inline constexpr const char* HistoryTitle = QT_TRANSLATE_NOOP("Tessor", "History");
// An ampersand sets the button's mnemonic key. Within one dialog the marked letters are kept
// apart: Add uses A, so Analyse takes n.
inline constexpr const char* AddLine = QT_TRANSLATE_NOOP("Tessor", "&Add Line");
inline constexpr const char* EditLine = QT_TRANSLATE_NOOP("Tessor", "&Edit Line");
inline constexpr const char* DeleteLine = QT_TRANSLATE_NOOP("Tessor", "&Delete Line");
// The history dialog builds the Analyse button from this text and enables it only when an analyse
// action exists.
inline constexpr const char* AnalyseDraw = QT_TRANSLATE_NOOP("Tessor", "A&nalyse");
inline constexpr const char* CloseButton = QT_TRANSLATE_NOOP("Tessor", "&Close");
inline constexpr const char* SaveButton = QT_TRANSLATE_NOOP("Tessor", "&Save");
// Titles and labels for the dialogs that add, change and show a single draw.
inline constexpr const char* EditorTitle = QT_TRANSLATE_NOOP("Tessor", "Winning Line Editor");
inline constexpr const char* DrawViewTitle = QT_TRANSLATE_NOOP("Tessor", "Winning Line - Lottery Draw");
inline constexpr const char* DateLabel = QT_TRANSLATE_NOOP("Tessor", "Date:");
inline constexpr const char* DrawNumberLabel = QT_TRANSLATE_NOOP("Tessor", "Draw:");
inline constexpr const char* NumbersLabel = QT_TRANSLATE_NOOP("Tessor", "Numbers:");
inline constexpr const char* BonusLabel = QT_TRANSLATE_NOOP("Tessor", "Bonus:");
// Headings for the table of prize winners and winnings.
inline constexpr const char* Winners = QT_TRANSLATE_NOOP("Tessor", "No. of winners");
inline constexpr const char* Winnings = QT_TRANSLATE_NOOP("Tessor", "Winnings");
// Has the same source text as JackpotGroup, so both take the same translation.
inline constexpr const char* JackpotRow = QT_TRANSLATE_NOOP("Tessor", "Jackpot");
// Row names for counts of correct numbers, from six down to none.
inline constexpr const char* RowSix = QT_TRANSLATE_NOOP("Tessor", "Six");
inline constexpr const char* RowFive = QT_TRANSLATE_NOOP("Tessor", "Five");
inline constexpr const char* RowFour = QT_TRANSLATE_NOOP("Tessor", "Four");
inline constexpr const char* RowThree = QT_TRANSLATE_NOOP("Tessor", "Three");
inline constexpr const char* RowTwo = QT_TRANSLATE_NOOP("Tessor", "Two");
inline constexpr const char* RowOne = QT_TRANSLATE_NOOP("Tessor", "One");
inline constexpr const char* RowNone = QT_TRANSLATE_NOOP("Tessor", "None");
// Column heads that split a prize row by how many bonus balls were also matched.
inline constexpr const char* ColTwoBonus = QT_TRANSLATE_NOOP("Tessor", "+ 2 Bonus balls correct");
inline constexpr const char* ColOneBonus = QT_TRANSLATE_NOOP("Tessor", "+ 1 Bonus ball correct");
inline constexpr const char* ColNoBonus = QT_TRANSLATE_NOOP("Tessor", "+ 0 Bonus balls correct");
// Prize names for lotteries that show a single bonus ball next to the numbers.
inline constexpr const char* BonusOnly = QT_TRANSLATE_NOOP("Tessor", "Bonus only");
inline constexpr const char* OneCorrect = QT_TRANSLATE_NOOP("Tessor", "One correct");
inline constexpr const char* OneCorrectBonus = QT_TRANSLATE_NOOP("Tessor", "One correct + bonus");
inline constexpr const char* TwoCorrect = QT_TRANSLATE_NOOP("Tessor", "Two correct");
inline constexpr const char* TwoCorrectBonus = QT_TRANSLATE_NOOP("Tessor", "Two correct + bonus");
inline constexpr const char* ThreeCorrect = QT_TRANSLATE_NOOP("Tessor", "Three correct");
inline constexpr const char* ThreeCorrectBonus = QT_TRANSLATE_NOOP("Tessor", "Three correct + bonus");
inline constexpr const char* FourCorrect = QT_TRANSLATE_NOOP("Tessor", "Four correct");
inline constexpr const char* FourCorrectBonus = QT_TRANSLATE_NOOP("Tessor", "Four correct + bonus");
inline constexpr const char* FiveCorrect = QT_TRANSLATE_NOOP("Tessor", "Five correct");
inline constexpr const char* FiveCorrectBonus = QT_TRANSLATE_NOOP("Tessor", "Five correct + bonus");

// "Lottery Settings".
inline constexpr const char* SettingsTitle = QT_TRANSLATE_NOOP("Tessor", "Lottery Settings");
// The settings dialog limits the name field to 49 characters and the file-name field to 8.
inline constexpr const char* LotteryNameLabel = QT_TRANSLATE_NOOP("Tessor", "Lottery name:");
inline constexpr const char* FileNameLabel = QT_TRANSLATE_NOOP("Tessor", "File name:");
inline constexpr const char* MainDraw = QT_TRANSLATE_NOOP("Tessor", "Main draw");
inline constexpr const char* BallsDrawn = QT_TRANSLATE_NOOP("Tessor", "Balls drawn:");
inline constexpr const char* FromLabel = QT_TRANSLATE_NOOP("Tessor", "From:");
// Checkbox text, with M as its mnemonic.
inline constexpr const char* MultipleDaily = QT_TRANSLATE_NOOP("Tessor", "&Multiple daily draws");
// The button with this text opens the "Set Draws to Play" dialog.
inline constexpr const char* PlaySelectedDays = QT_TRANSLATE_NOOP("Tessor", "&Play on Selected Days Only");
inline constexpr const char* BonusBalls = QT_TRANSLATE_NOOP("Tessor", "Bonus balls");
inline constexpr const char* BonusBallsDrawn = QT_TRANSLATE_NOOP("Tessor", "Bonus balls drawn:");
// Heads the choice between drawing the bonus balls from the main set and drawing them from a set
// of their own.
inline constexpr const char* BonusDrawnFrom = QT_TRANSLATE_NOOP("Tessor", "Bonus balls drawn from:");
inline constexpr const char* SameBallSet = QT_TRANSLATE_NOOP("Tessor", "Same ball set as main draw");
inline constexpr const char* SeparateSet = QT_TRANSLATE_NOOP("Tessor", "Seperate set of bonus balls");
inline constexpr const char* BonusSetSize = QT_TRANSLATE_NOOP("Tessor", "Size of bonus ball set:");
inline constexpr const char* JackpotGroup = QT_TRANSLATE_NOOP("Tessor", "Jackpot");
// The %d is filled with the number of balls drawn through str::Format, and is updated whenever
// that spin box changes.
inline constexpr const char* AllCorrect = QT_TRANSLATE_NOOP("Tessor", "All %d numbers correct");
// These two jackpot options are enabled only when at least that many bonus balls are drawn.
inline constexpr const char* PlusOneBonusCorrect = QT_TRANSLATE_NOOP("Tessor", "+ 1 bonus correct");
inline constexpr const char* PlusTwoBonusCorrect = QT_TRANSLATE_NOOP("Tessor", "+ 2 bonus correct");
inline constexpr const char* OtherPrizes = QT_TRANSLATE_NOOP("Tessor", "Other prizes");
// Joined with CorrectHead by a line break to head the first column of the prize grid.
inline constexpr const char* NumbersHead = QT_TRANSLATE_NOOP("Tessor", "Numbers");
inline constexpr const char* CorrectHead = QT_TRANSLATE_NOOP("Tessor", "correct");
// Column heads of the prize grid, left to right: no bonus ball, one, two.
inline constexpr const char* NumbersOnly = QT_TRANSLATE_NOOP("Tessor", "numbers only");
inline constexpr const char* PlusOneBonusBall = QT_TRANSLATE_NOOP("Tessor", "+ 1 bonus ball");
inline constexpr const char* PlusTwoBonusBalls = QT_TRANSLATE_NOOP("Tessor", "+ 2 bonus balls");
inline constexpr const char* CurrencyGroup = QT_TRANSLATE_NOOP("Tessor", "Currency");
inline constexpr const char* CurrencySignLabel = QT_TRANSLATE_NOOP("Tessor", "Currency sign:");
// v is the mnemonic here, because P is already used by Play on Selected Days in the same dialog.
inline constexpr const char* PlaceBefore = QT_TRANSLATE_NOOP("Tessor", "Place before &value");
// The example label shows a fixed sample amount in the chosen currency format.
inline constexpr const char* ExampleLabel = QT_TRANSLATE_NOOP("Tessor", "Example:");
// Added to the settings dialog's button box as an action button that opens the coupon layout.
inline constexpr const char* CouponLayoutButton = QT_TRANSLATE_NOOP("Tessor", "&Coupon Layout");
// Has no mnemonic.
inline constexpr const char* HelpButton = QT_TRANSLATE_NOOP("Tessor", "Help");

// "Coupon Layout".
inline constexpr const char* CouponTitle = QT_TRANSLATE_NOOP("Tessor", "Coupon Layout");
// Tells the user that every dimension entered is a length in tenths of a millimetre.
inline constexpr const char* CouponUnits =
    QT_TRANSLATE_NOOP("Tessor", "Coupon dimensions in units of 0.1 mm.");
// The \n breaks the hint over two lines.
inline constexpr const char* CouponHint = QT_TRANSLATE_NOOP(
    "Tessor",
    "Enter coordinates in x, y format. Check the numbers\nwhich lie on the outside of the coupon layout.");
inline constexpr const char* NumbersInBoard =
    QT_TRANSLATE_NOOP("Tessor", "Coordinates of numbers within each board");
// Mnemonics M and B choose which board's coordinates are being edited.
inline constexpr const char* MainBoard = QT_TRANSLATE_NOOP("Tessor", "&Main board");
inline constexpr const char* BonusBoard = QT_TRANSLATE_NOOP("Tessor", "&Bonus balls");
inline constexpr const char* BoardCoordinates = QT_TRANSLATE_NOOP("Tessor", "Board coordinates");
inline constexpr const char* BoardsPerCoupon = QT_TRANSLATE_NOOP("Tessor", "Boards per coupon");
inline constexpr const char* CouponGroup = QT_TRANSLATE_NOOP("Tessor", "Coupon");
// The \n stacks this label on two lines, like TopLeftMargins.
inline constexpr const char* CouponSize = QT_TRANSLATE_NOOP("Tessor", "Coupon\nsize:");
inline constexpr const char* TopLeftMargins = QT_TRANSLATE_NOOP("Tessor", "Top left\nmargins:");
inline constexpr const char* PrintEntries = QT_TRANSLATE_NOOP("Tessor", "Print entries");
inline constexpr const char* SolidBlock = QT_TRANSLATE_NOOP("Tessor", "Solid block");
// Follows SolidBlock as the other way to mark a printed entry.
inline constexpr const char* OrChar = QT_TRANSLATE_NOOP("Tessor", "or char");
inline constexpr const char* CouponNumberGroup = QT_TRANSLATE_NOOP("Tessor", "Coupon number");
inline constexpr const char* PositionLabel = QT_TRANSLATE_NOOP("Tessor", "Position:");
inline constexpr const char* PrintCouponNumber = QT_TRANSLATE_NOOP("Tessor", "Print coupon number");
// View and Print use V and P as their mnemonics.
inline constexpr const char* ViewButton = QT_TRANSLATE_NOOP("Tessor", "&View");
inline constexpr const char* PrintButton = QT_TRANSLATE_NOOP("Tessor", "&Print");

// "Set Draws to Play".
inline constexpr const char* DrawDaysTitle = QT_TRANSLATE_NOOP("Tessor", "Set Draws to Play");
// The two choices take P and O as mnemonics.
inline constexpr const char* PlayAllDraws = QT_TRANSLATE_NOOP("Tessor", "&Play all draws");
inline constexpr const char* PlaySelectedDraws = QT_TRANSLATE_NOOP("Tessor", "&Only play selected draws");
// Each day has its own mnemonic letter in the days dialog.
inline constexpr const char* Sunday = QT_TRANSLATE_NOOP("Tessor", "&Sunday");
inline constexpr const char* Monday = QT_TRANSLATE_NOOP("Tessor", "&Monday");
inline constexpr const char* Tuesday = QT_TRANSLATE_NOOP("Tessor", "&Tuesday");
inline constexpr const char* Wednesday = QT_TRANSLATE_NOOP("Tessor", "&Wednesday");
// Marked on h, because T belongs to Tuesday.
inline constexpr const char* Thursday = QT_TRANSLATE_NOOP("Tessor", "T&hursday");
inline constexpr const char* Friday = QT_TRANSLATE_NOOP("Tessor", "&Friday");
// Marked on a, because S belongs to Sunday.
inline constexpr const char* Saturday = QT_TRANSLATE_NOOP("Tessor", "S&aturday");

// "File to Copy".
inline constexpr const char* FileToCopyTitle = QT_TRANSLATE_NOOP("Tessor", "File to Copy");
// CFileToCopyDlg puts these four texts on its buttons in this order, and that order must match
// WorkingFileKind.
inline constexpr const char* FilterFileKind = QT_TRANSLATE_NOOP("Tessor", "&Filter file");
inline constexpr const char* HistoryFileKind = QT_TRANSLATE_NOOP("Tessor", "&History file");
inline constexpr const char* LotteryFileKind = QT_TRANSLATE_NOOP("Tessor", "&Lottery file");
// Marked on n, because L belongs to the lottery file.
inline constexpr const char* LineFileKind = QT_TRANSLATE_NOOP("Tessor", "Li&ne file");
inline constexpr const char* SelectFileTitle = QT_TRANSLATE_NOOP("Tessor", "Select File");
inline constexpr const char* SaveWorkingFileAs = QT_TRANSLATE_NOOP("Tessor", "Save Working File As");
inline constexpr const char* ImportWorkingFileTitle = QT_TRANSLATE_NOOP("Tessor", "Import a Working File");
// %1 is replaced through QString::arg with the kind's extension, so the filter matches only files
// with that extension.
inline constexpr const char* WorkingFilesOfKind = QT_TRANSLATE_NOOP("Tessor", "Working files (*%1)");
// Joined to the kind's filter with ";;", so that it becomes a second choice in the open dialog.
inline constexpr const char* AllFiles = QT_TRANSLATE_NOOP("Tessor", "All files (*)");

}  // namespace tessor::str
