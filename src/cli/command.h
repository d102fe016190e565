#pragma once
// tessor-cli commands. Each command file registers itself with a static CommandRegistration that describes
// the command as data: what it does, its arguments and options, and an example. From that one description
// the command line is parsed (CLI11, in cli_app.cpp), and its --help, usage errors and manual page are made.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tessor::cli {

struct Context {
    std::string dir;                // working directory (--dir), default "."
    std::vector<std::string> args;  // the command's arguments, in the order described
    std::map<std::string, std::vector<std::string>> options;  // the options given, by name ("--draws")

    bool Has(const std::string& option) const { return options.count(option) != 0; }
    // The option's (last) value, when given.
    std::optional<std::string> Value(const std::string& option) const {
        const auto it = options.find(option);
        if (it == options.end() || it->second.empty()) return std::nullopt;
        return it->second.back();
    }
};

// Returns the exit status: 0 done, 1 failed (with a message on stderr), 2 wrong usage. Output to stdout;
// errors to stderr in the program's own words.
using CommandFn = std::function<int(Context&)>;

struct Argument {
    Argument(std::string name_, std::string help_, bool optional_ = false, bool many_ = false)
        : name(std::move(name_)), help(std::move(help_)), optional(optional_), many(many_) {}
    std::string name;  // "LOTFILE"
    std::string help;
    bool optional = false;
    bool many = false;  // takes every further argument ("n1 ... nk")
};

struct Option {
    Option(std::string name_, std::string value_, std::string help_, std::vector<std::string> choices_ = {},
           int count_ = 1)
        : name(std::move(name_)), value(std::move(value_)), help(std::move(help_)), choices(std::move(choices_)),
          count(count_) {}
    std::string name;   // "--draws"
    std::string value;  // "N"; empty for a flag
    std::string help;
    std::vector<std::string> choices;  // the only values taken, when any
    int count = 1;                     // values after the option: 1, or -1 for one or more
};

struct CommandInfo {
    std::string name;  // "info", or a command and its subcommand ("lineset list")
    std::string summary;
    std::string description;
    std::vector<Argument> arguments;
    std::vector<Option> options;
    std::string example;  // one command line, without "tessor-cli"
    CommandFn run;
};

std::vector<CommandInfo>& Commands();

struct CommandRegistration {
    explicit CommandRegistration(CommandInfo info) { Commands().push_back(std::move(info)); }
};

// What every command that opens a lottery takes first.
inline Argument LotFileArgument() {
    return {"LOTFILE", "the lottery file (NAME.lot) in the working folder"};
}

inline Argument FilterFileArgument() {
    return {"FILTERFILE", "the filter file in the working folder (tessor.f49 for a lottery of 1 to 49)"};
}
inline Argument LineSetArgument() {
    return {"LINESET_TITLE", "the title of a line set in the lottery's line-set file (Lotlines.6.49 for a 6/49)"};
}
inline Option JsonOption() {
    return {"--json", "", "print the results as one JSON object (see docs/cli-json.md) instead of text"};
}

}  // namespace tessor::cli
