/*
 * Opens a lottery, loads a named filter set into a LoadedFilters, then hands the lottery,
 * catalogue, draws and filter settings to a BuildEngine. SetUpEngine reads the workspace,
 * catalogue and set that LoadFilterSet filled, so it belongs after a true return from
 * LoadFilterSet. Each failure is reported on stderr before false is returned.
 */
#include "cli/filter_set_loader.h"

#include <fmt/printf.h>

#include "filters/filter_file.h"
#include "lottery/file_io.h"
#include "lottery/messages.h"

namespace tessor::cli {

bool LoadFilterSet(LoadedFilters& out, const std::string& dir, const std::string& lotFile,
                   const std::string& filterFile, const std::string& title) {
    if (!OpenLottery(out.session, dir, lotFile)) return false;
    Workspace& ws = *out.session.ws;
    // The catalogue is built from the lottery before the filter file is read, because the load is
    // checked against it through {ws.Def(), out.catalogue}.
    if (!out.catalogue.SetUpCatalogue(ws.Def(), ws.Ranges())) {
        Fail("there are no filters for a lottery of this shape");
        return false;
    }
    // The name comes from outside: only a file of the working folder.
    if (!IsBareFileName(filterFile)) {
        Fail(fmt::sprintf(msg::NotAFileName, filterFile));
        return false;
    }
    const FilterFile file(ws.PathOf(filterFile));
    const FilterLoadResult result =
        file.Load(title, FilterLoadMode::Replace, out.set, {ws.Def(), out.catalogue}, out.session.prompt);
    switch (result.status) {
        case FilterLoadStatus::Loaded:
            return true;
        case FilterLoadStatus::NotFound:
            // NotFound is the one status given its own message here; the loader prints the others
            // itself.
            Fail("no filter set \"" + title + "\" in " + filterFile);
            return false;
        default:
            return false;  // the program's message is already on stderr
    }
}

// Dereferences the workspace that OpenLottery opened, so call it only after LoadFilterSet returned
// true.
void SetUpEngine(BuildEngine& engine, LoadedFilters& loaded) {
    Workspace& ws = *loaded.session.ws;
    engine.SetLottery(ws.Def(), loaded.catalogue);
    // Only the workspace's draws in use are passed along with the history, not the count of every
    // draw held.
    engine.SetDraws(&ws.History(), ws.DrawsInUse());
    // Copied last, the loaded set's configuration replaces whatever configuration the engine held.
    engine.Config() = loaded.set.Config();
}

}  // namespace tessor::cli
