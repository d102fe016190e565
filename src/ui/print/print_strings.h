/*
 * Holds the source texts of the print dialogs as constexpr C strings wrapped in QT_TRANSLATE_NOOP.
 * That macro marks each string for Qt's translation tools under the "Tessor" context, while the
 * constant itself stays the untranslated literal; callers translate it at display time through
 * str::Tr, as the setup dialog does. The groups follow the windows: the text-or-coupon question,
 * the range dialogs, the progress dialog, the preview, and coupon setup with its margin-finding
 * page. An ampersand marks the following letter as the Qt keyboard mnemonic. Texts with %d or %s
 * must be filled by the caller with arguments of the matching type.
 */
#pragma once
// The texts of the print dialogs, in the style of ui/common/strings.h (context "Tessor"). The engine's
// print texts (document names, the range and paper messages) are in print/messages.h.

#include <QtGlobal>

namespace tessor::str {

// "Print Lines"
inline constexpr const char* PrintLinesTitle = QT_TRANSLATE_NOOP("Tessor", "Print Lines");
// The embedded "\n" splits the question over two lines wherever it is shown, so a translation has
// to place its own break.
inline constexpr const char* PrintLinesQuestion = QT_TRANSLATE_NOOP(
    "Tessor",
    "Do you want to print the lines in text format, or do\nyou want to print them directly on to coupons?");
// "&C" and "&T" give the two answers different mnemonic letters, Alt+C and Alt+T, so neither key
// is ambiguous.
inline constexpr const char* CouponButton = QT_TRANSLATE_NOOP("Tessor", "&Coupon");
inline constexpr const char* TextFormatButton = QT_TRANSLATE_NOOP("Tessor", "&Text Format");
// This has no ampersand and so no mnemonic letter; the coupon setup dialog and the margin-finding
// dialog both use it.
inline constexpr const char* CancelButtonText = QT_TRANSLATE_NOOP("Tessor", "Cancel");

// "Printing Coupons" and "Printing Lines"
inline constexpr const char* PrintingCouponsTitle = QT_TRANSLATE_NOOP("Tessor", "Printing Coupons");
inline constexpr const char* PrintingLinesTitle = QT_TRANSLATE_NOOP("Tessor", "Printing Lines");
// The caller fills %d with the count; a total of 120 gives "Total: 120 coupons.".
inline constexpr const char* TotalCoupons = QT_TRANSLATE_NOOP("Tessor", "Total: %d coupons.");
inline constexpr const char* TotalPages = QT_TRANSLATE_NOOP("Tessor", "Total: %d pages.");
inline constexpr const char* PrintCouponsLabel = QT_TRANSLATE_NOOP("Tessor", "Print:");
// Lines are counted in pages and coupons one by one, which is why each kind has its own total and
// label text.
inline constexpr const char* PrintPagesLabel = QT_TRANSLATE_NOOP("Tessor", "Print pages:");
inline constexpr const char* CouponHelp1 =
    QT_TRANSLATE_NOOP("Tessor", "To print a single coupon enter the coupon number.");
// This sentence runs on from CouponHelp2 into CouponHelp3, so a translation has to split it at the
// same point across the two strings.
inline constexpr const char* CouponHelp2 =
    QT_TRANSLATE_NOOP("Tessor", "To print a range of coupons enter the start and end");
inline constexpr const char* CouponHelp3 = QT_TRANSLATE_NOOP("Tessor", "coupon numbers, e.g. 12, 24.");
inline constexpr const char* PageHelp1 =
    QT_TRANSLATE_NOOP("Tessor", "To print a single page enter the page number.");
// As with the coupon help, this sentence continues into PageHelp3.
inline constexpr const char* PageHelp2 =
    QT_TRANSLATE_NOOP("Tessor", "To print a range of pages enter the start and end");
inline constexpr const char* PageHelp3 = QT_TRANSLATE_NOOP("Tessor", "page numbers, e.g. 12, 24.");
// The mnemonics P, A and v are all different, so each button in the range dialog keeps its own
// key.
inline constexpr const char* PrintButtonText = QT_TRANSLATE_NOOP("Tessor", "&Print");
inline constexpr const char* PrintAllButton = QT_TRANSLATE_NOOP("Tessor", "Print &All");
inline constexpr const char* PreviewButton = QT_TRANSLATE_NOOP("Tessor", "Print Pre&view");
// Per the range dialog's header, "&Setup" appears only in the coupon form of that dialog.
inline constexpr const char* SetupButton = QT_TRANSLATE_NOOP("Tessor", "&Setup");
// This has no ampersand, unlike str::CloseButtonText in reduce_strings.h, which is "&Close".
inline constexpr const char* CloseButton = QT_TRANSLATE_NOOP("Tessor", "Close");

// The progress dialog.
inline constexpr const char* Sending = QT_TRANSLATE_NOOP("Tessor", "Sending");
// Both %s must be filled with C strings, in the order the text gives them.
inline constexpr const char* SendingTo = QT_TRANSLATE_NOOP("Tessor", "to '%s' on '%s'.");
inline constexpr const char* PrintingBarChart = QT_TRANSLATE_NOOP("Tessor", "Printing bar chart");

// The preview.
inline constexpr const char* PreviewTitle = QT_TRANSLATE_NOOP("Tessor", "Print Preview - %s");
inline constexpr const char* PreviewFirstPage = QT_TRANSLATE_NOOP("Tessor", "First page");
inline constexpr const char* PreviewPreviousPage = QT_TRANSLATE_NOOP("Tessor", "Previous page");
inline constexpr const char* PreviewNextPage = QT_TRANSLATE_NOOP("Tessor", "Next page");
inline constexpr const char* PreviewLastPage = QT_TRANSLATE_NOOP("Tessor", "Last page");
// The caller fills %d with a page count; 7 gives "of 7".
inline constexpr const char* PreviewPageOf = QT_TRANSLATE_NOOP("Tessor", "of %d");
inline constexpr const char* PreviewZoomIn = QT_TRANSLATE_NOOP("Tessor", "Zoom in");
inline constexpr const char* PreviewZoomOut = QT_TRANSLATE_NOOP("Tessor", "Zoom out");
inline constexpr const char* PreviewFitWidth = QT_TRANSLATE_NOOP("Tessor", "Fit width");
inline constexpr const char* PreviewFitPage = QT_TRANSLATE_NOOP("Tessor", "Fit page");
// The preview's orientation texts have no mnemonic. They are kept apart from the setup dialog's
// "&Landscape" and "&Portrait", so each can be translated separately.
inline constexpr const char* PreviewPortrait = QT_TRANSLATE_NOOP("Tessor", "Portrait");
inline constexpr const char* PreviewLandscape = QT_TRANSLATE_NOOP("Tessor", "Landscape");
inline constexpr const char* PreviewOnePage = QT_TRANSLATE_NOOP("Tessor", "Show one page");
inline constexpr const char* PreviewFacingPages = QT_TRANSLATE_NOOP("Tessor", "Show facing pages");
inline constexpr const char* PreviewAllPages = QT_TRANSLATE_NOOP("Tessor", "Show all pages");

// "Setup Coupon Print"
inline constexpr const char* SetupTitle = QT_TRANSLATE_NOOP("Tessor", "Setup Coupon Print");
// This titles the group box that holds the two orientation radio buttons in CSetupCouponPrintDlg.
inline constexpr const char* Orientation = QT_TRANSLATE_NOOP("Tessor", "Orientation");
inline constexpr const char* Landscape = QT_TRANSLATE_NOOP("Tessor", "&Landscape");
inline constexpr const char* Portrait = QT_TRANSLATE_NOOP("Tessor", "&Portrait");
// The setup dialog stores this check box's state as invertPrint, 1 when checked and 0 when not.
inline constexpr const char* ReversePrint = QT_TRANSLATE_NOOP("Tessor", "&Reverse print");
inline constexpr const char* TopLeftMargins = QT_TRANSLATE_NOOP("Tessor", "Top left margins");
// These four labels go, in this order, on spin boxes 0 to 3 of the setup dialog: main x, main y,
// bonus x, bonus y.
inline constexpr const char* MainXMargin = QT_TRANSLATE_NOOP("Tessor", "Main board x margin:");
inline constexpr const char* MainYMargin = QT_TRANSLATE_NOOP("Tessor", "Main board y margin:");
inline constexpr const char* BonusXMargin = QT_TRANSLATE_NOOP("Tessor", "Bonus balls x margin:");
inline constexpr const char* BonusYMargin = QT_TRANSLATE_NOOP("Tessor", "Bonus balls y margin:");
inline constexpr const char* PrinterMargins = QT_TRANSLATE_NOOP("Tessor", "Printer margins");
// These two label spin boxes 4 and 5, the top and side printer margins.
inline constexpr const char* TopMargin = QT_TRANSLATE_NOOP("Tessor", "Top margin:");
inline constexpr const char* SideMargin = QT_TRANSLATE_NOOP("Tessor", "Side margin:");
// "&F" and "&T" differ from the "&L", "&P" and "&R" used elsewhere in the same dialog.
inline constexpr const char* FindMargins = QT_TRANSLATE_NOOP("Tessor", "&Find Print Margins");
inline constexpr const char* TestPrint = QT_TRANSLATE_NOOP("Tessor", "&Test Print");
// OK and Help carry no mnemonic.
inline constexpr const char* OkButton = QT_TRANSLATE_NOOP("Tessor", "OK");
inline constexpr const char* HelpButton = QT_TRANSLATE_NOOP("Tessor", "Help");

// "Finding The Printer Margins"
inline constexpr const char* MarginsTitle = QT_TRANSLATE_NOOP("Tessor", "Finding The Printer Margins");
// CFindMarginsDlg shows each of these seven texts as its own label, in order, and adds a half-line
// gap after texts 2 and 6.
inline constexpr const char* MarginsText1 =
    QT_TRANSLATE_NOOP("Tessor", "Select OK to print a vertical and a horizontal line");
inline constexpr const char* MarginsText2 =
    QT_TRANSLATE_NOOP("Tessor", "in the top left corner of a blank sheet of paper.");
inline constexpr const char* MarginsText3 =
    QT_TRANSLATE_NOOP("Tessor", "The top printer margin is the distance between the");
inline constexpr const char* MarginsText4 =
    QT_TRANSLATE_NOOP("Tessor", "top of the paper and the horizontal line.");
inline constexpr const char* MarginsText5 =
    QT_TRANSLATE_NOOP("Tessor", "The side printer margin is the distance between the");
inline constexpr const char* MarginsText6 =
    QT_TRANSLATE_NOOP("Tessor", "side of the paper and the vertical line.");
inline constexpr const char* MarginsText7 =
    QT_TRANSLATE_NOOP("Tessor", "All measurements are in units of 0.1mm.");

}  // namespace tessor::str
