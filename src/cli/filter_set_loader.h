#pragma once
// What the count and build commands share: the lottery opened and a filter set loaded from a filter file
// of the working folder, checked against the lottery as the filters window's load checks it.

#include <string>

#include "build/build_engine.h"
#include "cli/cli_support.h"
#include "filters/filter_catalogue.h"
#include "filters/filter_set.h"

namespace tessor::cli {

struct LoadedFilters {
    Session session;
    FilterCatalogue catalogue;
    FilterSet set;
};

// Opens lotFile and loads the section `title` of filterFile (a bare name in dir). Problems are printed
// on stderr in the program's words; false then.
bool LoadFilterSet(LoadedFilters& out, const std::string& dir, const std::string& lotFile,
                   const std::string& filterFile, const std::string& title);

// An engine for the lottery, its draws in use and the loaded filters.
void SetUpEngine(BuildEngine& engine, LoadedFilters& loaded);

}  // namespace tessor::cli
