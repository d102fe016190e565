/*
 * Fixed user-visible texts of the filters layer, so every dialog shows the same wording. Each %
 * field is filled by fmt::sprintf, so the argument passed must fit it: %d takes a count, and %s a
 * title, kind or file name. Line breaks are written as \n inside the texts, and adjacent literals
 * join into one string. The arrays are indexed by category number, by a count or by a group index
 * computed elsewhere, so their order and length matter.
 */
#pragma once
// The user-visible texts of the filters layer, exactly as the program shows them.
// printf-style formats are filled with fmt::sprintf.

namespace tessor::msg {

// Choosing a category.
inline constexpr const char* OuterInnerUnavailable =
    "Inner/Outer data is not available for this lottery.\nThis filter can only be used when data on the\n"
    "coupon layout has been entered.";
inline constexpr const char* NoPreviousDraws = "Data on previous draws is not available.";

// Adding number filters to a filter set.
inline constexpr const char* BankersExist =
    "A Bankers filter could not be added\nas a Bankers filter already exists.";
inline constexpr const char* BonusBallsExist =
    "A Bonus Balls filter could not be added\nas a Bonus Balls filter already exists.";
inline constexpr const char* AtLeastTwoBonusBalls = "You must select at least 2 bonus balls.";
// The %d receives how many Number Pair filters were left out once the limit of three,
// MaxComboFilters, was reached.
inline constexpr const char* PairFiltersDropped =
    "Number Pair filters are limited to a maximum of 3. In consequence,\n%d Number Pair filters(s) could not "
    "be "
    "added.";
// Same as the pair text, for triads.
inline constexpr const char* TriadFiltersDropped =
    "Number Triad filters are limited to a maximum of 3. In consequence,\n%d Number Triad filter(s) could "
    "not "
    "be added.";
inline constexpr const char* PairRepeated = "This number pair has already been selected.";
inline constexpr const char* TriadRepeated = "This number triad has already been selected.";

// User-defined ranges.
inline constexpr const char* UserFiltersInUse =
    "One or more \"%s\" user filters are currently in use.\nThese must be removed before you can edit this "
    "filter.";
// The %s names the kind of user filter being loaded.
inline constexpr const char* UserFilterNotDefined =
    "A \"%s\" user filter cannot be loaded\nbecause no filter of this type is currently defined.";
inline constexpr const char* ConfirmDeleteRange = "Are you sure that you want to delete this filter?";
// The %s completes the kind, giving for example "User defined - Sum of Line".
inline constexpr const char* UserDefinedKind = "User defined - %s";
// %2d pads each bound to two columns, so 5 and 10 give " 5 - 10", the layout of the built-in width
// labels.
inline constexpr const char* UserRangeLabel = "%2d - %2d";
inline constexpr const char* UserRangeListItem = "%d - %d";

// Expected figures beside each group.
inline constexpr const char* PercentFormat = "%5.1f%%";
// Seven columns with one decimal: 12.34 prints as "   12.3".
inline constexpr const char* EveryFormat = "%7.1f";
inline constexpr const char* EveryTooLong = "     -";

// Category names, by category number. Names 9..14 depend on the lottery's shape and are left empty here.
inline constexpr const char* CategoryNames[28] = {"Odd - Even",
                                                  "Low - High",
                                                  "Outer - Inner",
                                                  "Consecutive",
                                                  "Width of Line",
                                                  "Sum of Line",
                                                  "Last Digit",
                                                  "Sum of Digits",
                                                  "With Last Draw",
                                                  "",
                                                  "",
                                                  "",
                                                  "",
                                                  "",
                                                  "",
                                                  "1st to 2nd",
                                                  "2nd to 3rd",
                                                  "3rd to 4th",
                                                  "4th to 5th",
                                                  "5th to 6th",
                                                  "Width of Line",
                                                  "Sum of Line",
                                                  "Bankers",
                                                  "Number Sets",
                                                  "Number Pairs",
                                                  "Number Triads",
                                                  "History Filter",
                                                  "Bonus Balls"};

// Indexed by how many of a line's numbers were in the last draw, 0..5; the catalogue builder uses
// LastDrawSix for six.
inline constexpr const char* LastDrawLabels[6] = {"None", "One", "Two", "Three", "Four", "Five"};
// The wider shapes: "With Last Draw" of six correct in a 7-number line, and the two merged pattern groups
// of seven numbers.
inline constexpr const char* LastDrawSix = "Six";
// Labels of seven-number pattern groups 9 and 10, indexed by group - 9: group 9 holds 4-2-1 and
// 4-3, group 10 every pattern with a part of five or more.
inline constexpr const char* SevenPatternMerged[2] = {"4-2-1 / 4-3", "5+"};
// One label per spacing group 0..6, counting the numbers skipped between two neighbours: a
// difference of 1 reads "0", and differences 4 and 5 both read "3 - 4".
inline constexpr const char* SpacingLabels[7] = {"0", "1", "2", "3 - 4", "5 - 6", "7 - 8", "9+"};

// Filter sets and filter files.
inline constexpr const char* UntitledFilterSet = "Untitled";
inline constexpr const char* SaveFilterSetQuestion = "Save changes to filter set\n'%s' ?";
inline constexpr const char* FilterTitleAlreadyUsed = "This title has already been used.";
// A title is written between "[" and "]" on a line of its own, so it cannot hold either of these.
inline constexpr const char* BadFilterSetTitle =
    "A filter set title cannot contain \"]\" or control characters.";
inline constexpr const char* NoUsableFilterSets =
    "This filter file contains no usable filter sets. This may\nbe because it contains filter sets designed "
    "for use by\nlotteries in which the number of balls drawn is different\nfrom the current lottery.";
// The first %s takes the set title, the second the file name.
inline constexpr const char* FilterSetNotValid =
    "Filter set \"%s\" in file \"%s\"\nis not valid for the current lottery.";
inline constexpr const char* LoadedFiltersCaption = "Loaded Filters";
inline constexpr const char* LoadedFiltersQuestion =
    "You already have some filters loaded. Do you want\nto replace these filters or add to them?";
// The ampersand marks the following letter as the button's access key, in the usual dialog
// convention.
inline constexpr const char* LoadFiltersReplace = "&Replace";
inline constexpr const char* LoadFiltersAdd = "&Add";
inline constexpr const char* LoadFiltersCancel = "Cancel";
// The %d counts the set's Inner/Outer filters that were left out.
inline constexpr const char* InnerOuterSkipped =
    "This filter set contains %d Inner/Outer filter(s) which cannot\nbe loaded because Inner/Outer data is "
    "not available for\nthis lottery..";
inline constexpr const char* DeleteFilterSetQuestion = "Delete filter set:  \"%s\"?";
inline constexpr const char* FilterFileNameInUse =
    "This file name is already in use.\nPlease choose a new name.";
inline constexpr const char* InvalidFilterFileName = "Invalid file name.\nPlease enter a new name.";
// %02d pads to two digits, so 6 gives ".f06".
inline constexpr const char* FilterFileSuffix = ".f%02d";

}  // namespace tessor::msg
