// tessor-cli settings get|set: the settings the windowed program keeps (its own INI file, in QSettings' form and
// under its lock), read and changed from the command line, for instance the download deadline.

#include <cstdio>

#include "cli/cli_app.h"
#include "cli/cli_support.h"
#include "cli/command.h"
#include "cli/json_writer.h"
#include "cli/ports/ini_settings_store.h"

namespace tessor::cli {
namespace {

// Reads and writes single values in the windowed program's settings file through an
// IniSettingsStore opened on UserFile. Get and Set take the section and key from args[1] and
// args[2], and Set also takes the value from args[3]. Get fails when the key is absent rather than
// printing an empty value, and Set reports a write failure from WriteError. SectionArgument gives
// both registrations the same description of SECTION.
int Get(Context& context) {
    const IniSettingsStore store(IniSettingsStore::UserFile());
    const std::string& section = context.args[1];
    const std::string& key = context.args[2];
    // Contains is checked first, so a missing key fails with the file's path in the message
    // instead of printing an empty string.
    if (!store.Contains(section, key)) return Fail("no setting " + section + "/" + key + " in " + store.File().string());
    const std::string value = store.GetString(section, key);
    if (context.Has("--json"))
        JsonWriter().BeginObject().Field("section", section).Field("key", key).Field("value", value).EndObject().Print();
    else
        std::printf("%s\n", value.c_str());
    return 0;
}

int Set(Context& context) {
    IniSettingsStore store(IniSettingsStore::UserFile());
    store.SetString(context.args[1], context.args[2], context.args[3]);
    // An empty WriteError after SetString means the write went through; any text there is reported
    // as a failure.
    if (!store.WriteError().empty()) return Fail(store.WriteError() + "; the settings are unchanged");
    return 0;
}

Argument SectionArgument() {
    return {"SECTION", "the settings section, such as Settings or Display"};
}

const CommandRegistration getReg{{
    "settings get",
    "prints one of the windowed program's settings",
    "Reads the settings file of the windowed program ($TESSOR_HOME/Tessor.ini when TESSOR_HOME is set, else "
    "~/.config/Tessor/Tessor.ini) and prints the value of KEY in SECTION.",
    {SectionArgument(), {"KEY", "the setting's name, such as DownloadDeadline"}},
    {JsonOption()},
    "settings get Settings DownloadDeadline",
    Get,
}};

const CommandRegistration setReg{{
    "settings set",
    "changes one of the windowed program's settings",
    "Writes VALUE as KEY in SECTION of the windowed program's settings file, as the program itself writes "
    "it; the rest of the file stays as it is. The windowed program reads it at its next start.",
    {SectionArgument(), {"KEY", "the setting's name, such as DownloadDeadline"}, {"VALUE", "the new value"}},
    {},
    "settings set Settings DownloadDeadline 60",
    Set,
}};

}  // namespace
}  // namespace tessor::cli
