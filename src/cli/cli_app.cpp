/*
 * Turns the command line into one run of a described command through CLI11. Only the asked
 * command, found by CommandName, is described, or all of them when none is named. Describe binds
 * its arguments and options to a Bound, whose values are copied into a Context after a successful
 * parse and handed to the command's run function. g_running holds the command in hand, so that
 * UsageFail and the parse-error path can print its usage line. Status 2 marks a wrong command line
 * and 1 an allocation failure; any other status comes from the command.
 */
#include "cli/cli_app.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <new>

#include "cli/cli_docs.h"
#include "cli/cli_support.h"
#include "cli/progress.h"
#include "lottery/messages.h"

namespace tessor::cli {

namespace {

constexpr const char* Program = "tessor-cli";

constexpr const char* Description =
    "tessor-cli runs the operations of Tessor, the lottery program, on the files of a working folder: it "
    "shows lotteries and their draws, counts and builds the lines that pass a filter set, composes filter "
    "sets, reduces and checks line sets, and shows statistics, as the windowed program Tessor2005 does.";

// Shown in the program's help footer and passed to ManualPage.
constexpr const char* ExitStatus =
    "Exit status: 0 when the command is done; 1 when it failed (a message on standard error says why); "
    "2 when the command line is wrong (the message names the argument); 130 when a long job was stopped by "
    "Ctrl-C (it keeps what the windowed program's Stop keeps).";

// Set after a parse error when a command's own line was recognised, and set again just before the
// command runs.
const CommandInfo* g_running = nullptr;  // the command being run, for UsageFail

std::string Join(const std::vector<std::string>& parts, const char* separator) {
    std::string text;
    for (const auto& p : parts) text += (text.empty() ? "" : separator) + p;
    return text;
}

// The values a command was given, held while CLI11 parses.
struct Bound {
    const CommandInfo* info = nullptr;
    CLI::App* app = nullptr;
    // The arguments are added here before any option, so their entries come first and in order.
    std::deque<std::string> single;  // one value each (a deque: CLI11 holds their addresses)
    std::deque<std::vector<std::string>> many;
    // Filled at the end of Describe in the order of info.arguments, pairing each CLI11 option with
    // the value it fills.
    std::vector<std::pair<CLI::Option*, const std::string*>> singleArguments;
    std::vector<std::pair<CLI::Option*, const std::vector<std::string>*>> manyArguments;
    // Keyed by the option's name. The function gives its values after parsing: none for a flag,
    // one for a single-valued option, and the list for one that takes several.
    std::map<std::string, std::pair<CLI::Option*, std::function<std::vector<std::string>()>>> options;
};

// The footer joins the description and the example, for instance "Example:\n  tessor-cli "
// followed by the example text.
void Describe(CLI::App& app, const CommandInfo& info, Bound& bound) {
    app.description(info.summary);
    std::string footer = info.description;
    if (!info.example.empty())
        footer += (footer.empty() ? "" : "\n\n") + std::string("Example:\n  ") + Program + " " + info.example;
    app.footer(footer);
    for (const Argument& a : info.arguments) {
        CLI::Option* o = nullptr;
        if (a.many) {
            auto& values = bound.many.emplace_back();
            // expected(-1) lets one argument take any number of words.
            o = app.add_option(a.name, values, a.help)->expected(-1);
        } else {
            auto& value = bound.single.emplace_back();
            o = app.add_option(a.name, value, a.help);
        }
        o->type_name("");
        if (!a.optional) o->required();
    }
    for (const Option& option : info.options) {
        CLI::Option* o = nullptr;
        std::function<std::vector<std::string>()> values;
        if (option.value.empty()) {
            o = app.add_flag(option.name, option.help);
            values = [] { return std::vector<std::string>{}; };
        } else if (option.count == 1) {
            auto& value = bound.single.emplace_back();
            o = app.add_option(option.name, value, option.help)->type_name(option.value);
            // When a single-valued option is given twice, the last value is kept.
            o->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
            values = [&value] { return std::vector<std::string>{value}; };
        } else {
            auto& list = bound.many.emplace_back();
            o = app.add_option(option.name, list, option.help)->type_name(option.value)->expected(-1);
            values = [&list] { return list; };
        }
        if (!option.choices.empty()) o->check(CLI::IsMember(option.choices));
        bound.options[option.name] = {o, values};
    }
    // The arguments in the order described, whatever their kind.
    std::size_t s = 0, m = 0;
    // The second pass runs once all values exist. Because arguments were emplaced first, the s-th
    // single and m-th many argument are bound.single[s] and bound.many[m].
    for (const Argument& a : info.arguments) {
        if (a.many)
            bound.manyArguments.push_back({app.get_option(a.name), &bound.many[m++]});
        else
            bound.singleArguments.push_back({app.get_option(a.name), &bound.single[s++]});
    }
}

// The first argument that is not one of the program's own options: the command's name.
std::string CommandName(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // --dir takes the next word as its value, so a folder name is never taken as the command.
        if (a == "--dir") {
            ++i;
            continue;
        }
        // Any other word starting with "-" is skipped, such as --help, --version or --dir=DIR. A
        // line with only these gives an empty name.
        if (a.rfind("-", 0) == 0) continue;
        return a;
    }
    return {};
}

}  // namespace

// For instance an optional many-valued argument FILE gives "[FILE ...]", and an option --mode with
// choices a and b gives "[--mode a|b]".
std::string UsageLine(const CommandInfo& info) {
    std::string line = info.name;
    for (const Argument& a : info.arguments) {
        std::string part = a.name + (a.many ? " ..." : "");
        line += " " + (a.optional ? "[" + part + "]" : part);
    }
    for (const Option& o : info.options) {
        std::string value = o.choices.empty() ? o.value : Join(o.choices, "|");
        line += " [" + o.name + (value.empty() ? "" : " " + value) + (o.count == 1 ? "" : " ...") + "]";
    }
    return line;
}

int UsageFail(const std::string& text) {
    Fail(text);
    // The usage line is added only when a command is in hand. Either way the status is 2.
    if (g_running)
        std::fprintf(stderr, "usage: %s [--dir DIR] %s\nRun \"%s %s --help\" for its arguments and options.\n",
                     Program, UsageLine(*g_running).c_str(), Program, g_running->name.c_str());
    return 2;
}

int RunCommandLine(int argc, char** argv) {
    // For the build only: the manual page and the completion script, made from the same descriptions.
    if (argc == 3 && std::string(argv[1]) == "--write-manual-page")
        return WriteText(argv[2], ManualPage(TESSOR_VERSION_TEXT, Description, ExitStatus)) ? 0 : 1;
    if (argc == 3 && std::string(argv[1]) == "--write-bash-completion")
        return WriteText(argv[2], BashCompletion()) ? 0 : 1;
    CLI::App app(Description, Program);
    app.set_version_flag("--version", std::string(Program) + " " + TESSOR_VERSION_TEXT);
    std::string dir = ".";
    app.add_option("--dir", dir, "the working folder of the lottery, filter and line-set files (default: the current "
                                 "folder)")
        ->type_name("DIR");
    app.footer(std::string(ExitStatus) + "\n\nRun \"" + Program + " COMMAND --help\" for a command's arguments, "
                                                                    "options and an example.");
    // At most one command. None is also accepted, so that the program's own --help and --version
    // work; a line with no command is answered further down with the full help.
    app.require_subcommand(0, 1);
    app.formatter(std::make_shared<CLI::Formatter>());
    app.get_formatter()->column_width(34);

    auto commands = Commands();
    // Sorting by name orders the help listing and the creation of groups.
    std::sort(commands.begin(), commands.end(), [](auto& a, auto& b) { return a.name < b.name; });
    // Each Bound stays where it is as more are added, because its own deques hold the values CLI11
    // writes into.
    std::deque<Bound> bound;
    std::map<std::string, CLI::App*> groups;  // commands that hold subcommands ("lineset")
    // Only the command asked for is described to CLI11 (all of them for the program's own --help): a start
    // costs what one command costs.
    const std::string asked = CommandName(argc, argv);
    for (const CommandInfo& info : commands) {
        const auto space = info.name.find(' ');
        // Only the first word is matched, so asking for "lineset" keeps every "lineset ..."
        // command.
        if (!asked.empty() && info.name.substr(0, space) != asked) continue;
        CLI::App* sub = nullptr;
        if (space == std::string::npos) {
            sub = app.add_subcommand(info.name, info.summary);
        } else {
            const std::string group = info.name.substr(0, space);
            // A two-word name becomes a subcommand of its group. The group is created on first use
            // and then requires exactly one subcommand.
            CLI::App*& parent = groups[group];
            if (!parent) {
                parent = app.add_subcommand(group, group + " commands");
                parent->require_subcommand(1);
            }
            sub = parent->add_subcommand(info.name.substr(space + 1), info.summary);
        }
        bound.emplace_back();
        bound.back().info = &info;
        bound.back().app = sub;
        Describe(*sub, info, bound.back());
    }
    // A group's one-line summary lists what it holds.
    for (auto& [name, parent] : groups) {
        std::vector<std::string> names;
        for (const CLI::App* s : parent->get_subcommands({})) names.push_back(s->get_name());
        parent->description(name + " " + Join(names, "|") + ": see \"" + Program + " " + name + " SUBCOMMAND --help\"");
    }

    const std::string& name = asked;
    // A name counts as known when it is a whole command or the first word of a grouped one; an
    // empty name is known. An unknown name was described to nothing, so it is reported here,
    // before CLI11 sees the line.
    const bool known = name.empty() || std::any_of(commands.begin(), commands.end(), [&](const CommandInfo& c) {
                           return c.name == name || c.name.rfind(name + " ", 0) == 0;
                       });
    if (!known) {
        std::fprintf(stderr, "%s: unknown command \"%s\"\n", Program, name.c_str());
        std::fprintf(stderr, "Run \"%s --help\" for the commands.\n", Program);
        return 2;
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // Help and version requests are not errors: app.exit prints the text and returns CLI11's
        // exit code for them.
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // The command whose line is wrong, to show its usage.
        for (const Bound& b : bound)
            if (b.app->parsed()) g_running = b.info;
        // A group whose subcommand is missing or unknown: name it and list the ones there are.
        for (auto& [group, parent] : groups) {
            // Taken only when no command was identified but the group word itself was. The first
            // leftover word, if any, is named as the unknown subcommand.
            if (g_running || !parent->parsed()) continue;
            std::vector<std::string> names;
            for (const CLI::App* sub : parent->get_subcommands({})) names.push_back(sub->get_name());
            const auto extra = parent->remaining();
            std::fprintf(stderr, "%s: %s: %s\n", Program, group.c_str(),
                         extra.empty() ? "a subcommand is required"
                                       : ("\"" + extra.front() + "\" is not a subcommand").c_str());
            std::fprintf(stderr, "usage: %s [--dir DIR] %s %s ...\nRun \"%s %s SUBCOMMAND --help\" for each.\n",
                         Program, group.c_str(), Join(names, "|").c_str(), Program, group.c_str());
            return 2;
        }
        // Any other parse error is shown as CLI11 words it. It is followed by the command's usage
        // when one was identified, and otherwise by a pointer to the program's help.
        std::fprintf(stderr, "%s: %s\n", Program, e.what());
        if (g_running)
            std::fprintf(stderr, "usage: %s [--dir DIR] %s\nRun \"%s %s --help\" for its arguments and options.\n",
                         Program, UsageLine(*g_running).c_str(), Program, g_running->name.c_str());
        else
            std::fprintf(stderr, "Run \"%s --help\" for the commands.\n", Program);
        return 2;
    }

    const Bound* chosen = nullptr;
    for (const Bound& b : bound)
        if (b.app->parsed()) chosen = &b;
    // No command was named, as in a bare "tessor-cli" or one with only --dir, so the help goes to
    // standard error with status 2.
    if (!chosen) {
        std::fputs(app.help().c_str(), stderr);
        return 2;
    }
    g_running = chosen->info;
    Context context;
    context.dir = dir;
    const auto space = chosen->info->name.find(' ');
    // A grouped command's own word comes first in args; "lineset delete" puts "delete" there
    // before the arguments.
    if (space != std::string::npos) context.args.push_back(chosen->info->name.substr(space + 1));
    std::size_t s = 0, m = 0;
    // Arguments go into args in the order they were described. An optional argument that was not
    // given adds nothing.
    for (const Argument& a : chosen->info->arguments) {
        if (a.many) {
            const auto& [o, values] = chosen->manyArguments[m++];
            if (o->count() > 0) context.args.insert(context.args.end(), values->begin(), values->end());
        } else {
            const auto& [o, value] = chosen->singleArguments[s++];
            if (o->count() > 0) context.args.push_back(*value);
        }
    }
    for (const auto& [option, bound] : chosen->options)
        if (bound.first->count() > 0) context.options[option] = bound.second();

    // The boundary of every job: an allocation failure ends the command with the program's message; saves
    // replace files only once they are complete, so files stay as they were.
    try {
        const int status = chosen->info->run(context);
        // Every failure says so, even where the step that failed had nothing to tell.
        if (status == InterruptedStatus)
            std::fprintf(stderr, "%s: %s stopped by Ctrl-C; what it had done is kept\n", Program,
                         chosen->info->name.c_str());
        else if (status != 0 && !ErrorShown())
            std::fprintf(stderr, "%s: %s did not complete\n", Program, chosen->info->name.c_str());
        return status;
    } catch (const std::bad_alloc&) {
        // Any allocation failure during the job ends it with the lottery layer's out-of-memory
        // text and status 1.
        std::fprintf(stderr, "%s\n", msg::OutOfMemory);
        return 1;
    }
}

}  // namespace tessor::cli
