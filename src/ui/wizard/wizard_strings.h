/*
 * Holds the wizard's texts as untranslated source strings marked for translation extraction; the
 * dialog translates them when used. Each page array is one displayed row per entry, joined with
 * newlines, and an empty string is a blank row that is never translated. The dialog measures every
 * row of every page to fix its size, so longer rows widen it and more rows than its twelve-row
 * height may not show. WizardCaptions is indexed by page and must keep seven entries, matching
 * CQuickStartWizardDlg::PageCount.
 */
#pragma once
// Texts of the quick start wizard.

#include "ui/common/strings.h"

namespace tessor::str {

inline constexpr const char* WizardTitle = QT_TRANSLATE_NOOP("Tessor", "Quick Start Wizard");
// The & in each button text marks its mnemonic letter.
inline constexpr const char* WizardBack = QT_TRANSLATE_NOOP("Tessor", "<< &Back");
inline constexpr const char* WizardNext = QT_TRANSLATE_NOOP("Tessor", "&Next >>");
inline constexpr const char* WizardFinish = QT_TRANSLATE_NOOP("Tessor", "&Finish");

// The page texts, one row each; an empty string is an empty row.
inline constexpr const char* WizardPage0[] = {
    QT_TRANSLATE_NOOP("Tessor", "Tessor lists sets of winning group filters, based on an"),
    QT_TRANSLATE_NOOP("Tessor", "analysis of past results."),
    "",
    QT_TRANSLATE_NOOP("Tessor", "These filter sets can be a useful starting point for developing"),
    QT_TRANSLATE_NOOP("Tessor", "a set of filters. They can be accessed from the tool bar or"),
    QT_TRANSLATE_NOOP("Tessor", "from the Filters menu."),
    "",
    QT_TRANSLATE_NOOP("Tessor", "Another approach is to select \"Hot\" or \"Cold\" filters."),
    QT_TRANSLATE_NOOP("Tessor", "These can be accessed from the Filters menu."),
    "",
    QT_TRANSLATE_NOOP("Tessor", "Click on the \"Load\" button to load some group filters."),
};
// Nine rows; this page's button runs the number filter action.
inline constexpr const char* WizardPage1[] = {
    QT_TRANSLATE_NOOP("Tessor", "Next, you can create additional filters based on sets of"),
    QT_TRANSLATE_NOOP("Tessor", "numbers."),
    "",
    QT_TRANSLATE_NOOP("Tessor", "One way of doing this is to select numbers by placing the"),
    QT_TRANSLATE_NOOP("Tessor", "mouse cursor over the bar corresponding to the required"),
    QT_TRANSLATE_NOOP("Tessor", "number and clicking the left mouse button."),
    "",
    QT_TRANSLATE_NOOP("Tessor", "Or you can use of the \"Winning Number Set\" feature to"),
    QT_TRANSLATE_NOOP("Tessor", "generate a set of numbers for you."),
};
// Shown with the Build button; its action needs at least two filter list lines.
inline constexpr const char* WizardPage2[] = {
    QT_TRANSLATE_NOOP("Tessor", "You now have some group and number filters loaded into the"),
    QT_TRANSLATE_NOOP("Tessor", "Line Builder."),
    "",
    QT_TRANSLATE_NOOP("Tessor", "Go back to add more filters if you want to."),
    "",
    QT_TRANSLATE_NOOP("Tessor", "The next step is to run the Line Builder to generate a list of"),
    QT_TRANSLATE_NOOP("Tessor", "possible lottery entries based on these filters."),
};
// Page 3 is the one page whose button is always disabled; its caption is empty.
inline constexpr const char* WizardPage3[] = {
    QT_TRANSLATE_NOOP("Tessor", "You may find that the Line Builder has found no lines which"),
    QT_TRANSLATE_NOOP("Tessor", "match your filters, or it may have found a much larger number"),
    QT_TRANSLATE_NOOP("Tessor", "than you could possibly want."),
    "",
    QT_TRANSLATE_NOOP("Tessor", "The next 2 screens describe ways of dealing with these"),
    QT_TRANSLATE_NOOP("Tessor", "outcomes."),
};
// The leading spaces are part of each row. The label shows plain text, so they indent the rows and
// count toward the measured width.
inline constexpr const char* WizardPage4[] = {
    QT_TRANSLATE_NOOP("Tessor", "No lines found:"),
    "",
    QT_TRANSLATE_NOOP("Tessor", "     - change the build options to accept lines which fail"),
    QT_TRANSLATE_NOOP("Tessor", "        one or more  filters."),
    "",
    QT_TRANSLATE_NOOP("Tessor", "     - go back and change your number sets."),
    "",
    QT_TRANSLATE_NOOP("Tessor", "     - go back and choose new group filters."),
};
// Shown with the Reduce button, which needs built lines and no build running.
inline constexpr const char* WizardPage5[] = {
    QT_TRANSLATE_NOOP("Tessor", "Too many lines found:"),
    "",
    QT_TRANSLATE_NOOP("Tessor", "     - select \"Reduce\" to reduce the list size - the Help file"),
    QT_TRANSLATE_NOOP("Tessor", "        explains the features available and how to use them."),
    "",
    QT_TRANSLATE_NOOP("Tessor", "     - check \"Build reduced list\" in the build options and"),
    QT_TRANSLATE_NOOP("Tessor", "        rebuild the list."),
};
// The last page: Next is disabled and Back takes the focus. Its button runs the check action.
inline constexpr const char* WizardPage6[] = {
    QT_TRANSLATE_NOOP("Tessor", "When you are satisfied with your list of lottery entries then you"),
    QT_TRANSLATE_NOOP("Tessor", "can test them to see how they would have performed if you"),
    QT_TRANSLATE_NOOP("Tessor", "had entered them in earlier draws."),
    "",
    QT_TRANSLATE_NOOP("Tessor", "Good luck!"),
};

// The action button's caption per page, in three lines (a whole caption is one text to translate: the
// words run in another order in other languages).
inline constexpr const char* WizardCaptions[7] = {
    QT_TRANSLATE_NOOP("Tessor", "Load some\ngroup\nfilters"),
    QT_TRANSLATE_NOOP("Tessor", "Load some\nnumber\nfilters"),
    QT_TRANSLATE_NOOP("Tessor", "Build\nlottery\nentries"),
    "",
    QT_TRANSLATE_NOOP("Tessor", "Line\nBuilder\noptions"),
    QT_TRANSLATE_NOOP("Tessor", "Reduce\nlottery\nentries"),
    QT_TRANSLATE_NOOP("Tessor", "Check\nentries\n"),
};

// The "Group Filters" choice of the first page.
inline constexpr const char* GroupFiltersTitle = QT_TRANSLATE_NOOP("Tessor", "Group Filters");
// Winning is the dialog's default button.
inline constexpr const char* GroupFiltersHotCold = QT_TRANSLATE_NOOP("Tessor", "&Hot/Cold Filters");
inline constexpr const char* GroupFiltersWinning = QT_TRANSLATE_NOOP("Tessor", "&Winning Filters");
// Read in pairs at i and i + 1, so the array must keep an even number of entries; each pair
// becomes one paragraph.
inline constexpr const char* GroupFiltersText[] = {
    QT_TRANSLATE_NOOP("Tessor",
                      "You can use the Winning Filters tool or Hot or Cold filters to load a set of group"),
    QT_TRANSLATE_NOOP("Tessor", "filters."),
    QT_TRANSLATE_NOOP("Tessor",
                      "The Winning Filters tool lets you select filters based on an analysis of the filters"),
    QT_TRANSLATE_NOOP("Tessor", "which have done best in past lottery draws."),
    QT_TRANSLATE_NOOP("Tessor",
                      "Hot and cold filters are based on an analysis of how recently each filter has"),
    QT_TRANSLATE_NOOP("Tessor", "occured in a lottery draw, compared with statistical expectations."),
};

// The hints over the "Winning Filter Sets" dialog opened from the first page (two columns, two rows).
inline constexpr const char* GroupHint00 =
    QT_TRANSLATE_NOOP("Tessor", "Select a winning filters set and click");
// Continues GroupHint00's sentence; translators see each part on its own.
inline constexpr const char* GroupHint01 = QT_TRANSLATE_NOOP("Tessor", "\"Load Filters\".");
// GroupHint10 and GroupHint11 together form one sentence.
inline constexpr const char* GroupHint10 = QT_TRANSLATE_NOOP("Tessor", "To load nothing,");
inline constexpr const char* GroupHint11 = QT_TRANSLATE_NOOP("Tessor", "click \"Close\".");

// The hints over the number set editor opened from the second page (two columns, three rows).
inline constexpr const char* NumberHint00 =
    QT_TRANSLATE_NOOP("Tessor", "Use the mouse to select some numbers. Set the \"Include .. at");
// Continues NumberHint00's sentence and runs on into NumberHint02.
inline constexpr const char* NumberHint01 =
    QT_TRANSLATE_NOOP("Tessor", "least\" controls to specify how many of your selected numbers");
inline constexpr const char* NumberHint02 = QT_TRANSLATE_NOOP("Tessor", "to include in your entries.");
// Starts the second sequence, which goes on through NumberHint12.
inline constexpr const char* NumberHint10 =
    QT_TRANSLATE_NOOP("Tessor", "Click \"Next Set\" and \"Winning Sets\". Select a set, click");
// The quoted control name is split across this hint and the next.
inline constexpr const char* NumberHint11 =
    QT_TRANSLATE_NOOP("Tessor", "\"Load Set\" (the list closes). Set the \"Include ..");
inline constexpr const char* NumberHint12 =
    QT_TRANSLATE_NOOP("Tessor", "at least\" controls to 6 - 2 and click \"OK\".");

}  // namespace tessor::str
