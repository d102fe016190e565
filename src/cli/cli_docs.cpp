/*
 * Builds the tessor-cli manual page in roff and a bash completion script from the registered
 * command descriptions, and writes either text to a file. Both walk the same name-sorted list of
 * commands, so commands appear in alphabetical order in both. Every text that comes from a
 * description passes through Roff before it enters the page. The completion script treats a
 * command name with a space as a group and a subcommand, so completion offers the group first and
 * its subcommands after it.
 */
#include "cli/cli_docs.h"

#include <algorithm>
#include <fstream>
#include <set>

namespace tessor::cli {

namespace {

// Text as roff reads it: backslashes doubled, a leading dot or quote kept as text, dashes as minus signs.
std::string Roff(const std::string& text) {
    // Each character is looked at once. "-" becomes "\-", a backslash becomes "\e", and a dot or
    // quote at the very start or just after a newline gets "\&" before it, so roff does not read
    // it as a request. For example ".lot-file" becomes "\&.lot\-file".
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else if ((c == '.' || c == '\'') && (i == 0 || text[i - 1] == '\n'))
            out += "\\&" + std::string(1, c);
        else
            out += c;
    }
    return out;
}

// Commands ordered by name, e.g. "build" before "catalogue", for both the manual and the
// completion.
std::vector<CommandInfo> Sorted() {
    auto commands = Commands();
    std::sort(commands.begin(), commands.end(), [](auto& a, auto& b) { return a.name < b.name; });
    return commands;
}

}  // namespace

// The header, synopsis, description, FILES and SEE ALSO text are fixed roff. Only version,
// description, exitStatus and the command texts are escaped.
std::string ManualPage(const std::string& version, const std::string& description, const std::string& exitStatus) {
    std::string m;
    m += ".TH TESSOR\\-CLI 1 \"\" \"tessor\\-cli " + Roff(version) + "\" \"User Commands\"\n";
    m += ".SH NAME\ntessor\\-cli \\- the operations of the Tessor lottery program from the command line\n";
    m += ".SH SYNOPSIS\n.B tessor\\-cli\n[\\fB\\-\\-dir\\fR \\fIDIR\\fR] \\fICOMMAND\\fR [\\fIARGUMENTS\\fR] "
         "[\\fIOPTIONS\\fR]\n.br\n.B tessor\\-cli\n\\fB\\-\\-help\\fR | \\fB\\-\\-version\\fR\n";
    m += ".SH DESCRIPTION\n" + Roff(description) + "\n";
    m += ".PP\nEvery file is named by its bare name in the working folder, \\fB\\-\\-dir\\fR \\fIDIR\\fR (the "
         "current folder by default). \\fBtessor\\-cli \\fICOMMAND\\fB \\-\\-help\\fR describes a command.\n";
    m += ".SH COMMANDS\n";
    for (const CommandInfo& c : Sorted()) {
        // The usage line is quoted after .SS so its spaces keep it one heading.
        m += ".SS \"" + Roff(UsageLine(c)) + "\"\n" + Roff(c.summary) + ".\n";
        if (!c.description.empty()) m += ".PP\n" + Roff(c.description) + "\n";
        for (const Argument& a : c.arguments) m += ".TP\n.I " + Roff(a.name) + "\n" + Roff(a.help) + "\n";
        for (const Option& o : c.options) {
            // The flag is bold and its value name italic, e.g. "--save LINESET_TITLE". An option
            // without a value shows only its name.
            m += ".TP\n.B " + Roff(o.name) + (o.value.empty() ? "" : " \\fI" + Roff(o.value) + "\\fR") + "\n";
            // The choices are joined with ", " first and escaped as a whole, e.g. {"a","b"} gives
            // " (a, b)" after the help text.
            m += Roff(o.help) + (o.choices.empty() ? "" : " (" + Roff([&] {
                                     std::string list;
                                     for (const auto& ch : o.choices) list += (list.empty() ? "" : ", ") + ch;
                                     return list;
                                 }()) + ")") + "\n";
        }
        // The example sits in a no-fill block, so roff keeps the line as written, and it is
        // prefixed with the program name.
        if (!c.example.empty()) m += ".PP\nExample:\n.RS\n.nf\ntessor\\-cli " + Roff(c.example) + "\n.fi\n.RE\n";
    }
    m += ".SH EXIT STATUS\n" + Roff(exitStatus) + "\n";
    m += ".SH FILES\n.TP\n.I $TESSOR_HOME/Tessor.ini\\fR, else \\fI~/.config/Tessor/Tessor.ini\n"
         "The settings the windowed program keeps; \\fBupdate\\fR takes its download settings from them.\n";
    m += ".SH SEE ALSO\n.BR Tessor2005 (1)\n";
    return m;
}

// A name such as "x y" puts "x" into groups, and single-word names go into top. Each full name
// gets a case line offering "--help" plus its options.
std::string BashCompletion() {
    std::set<std::string> groups;
    std::string cases;
    std::string top;
    for (const CommandInfo& c : Sorted()) {
        const auto space = c.name.find(' ');
        if (space != std::string::npos) groups.insert(c.name.substr(0, space));
        else top += " " + c.name;
        std::string options = "--help";
        for (const Option& o : c.options) options += " " + o.name;
        cases += "        \"" + c.name + "\") opts=\"" + options + "\" ;;\n";
    }
    // The group names follow the single-word commands. top starts with a space, so it appends
    // directly to "--dir --help --version".
    for (const auto& g : groups) top += " " + g;
    std::string subs;
    for (const auto& g : groups) {
        std::string names;
        for (const CommandInfo& c : Sorted())
            if (c.name.rfind(g + " ", 0) == 0) names += (names.empty() ? "" : " ") + c.name.substr(g.size() + 1);
        subs += "        " + g + ") subs=\"" + names + "\" ;;\n";
    }
    // The script collects the non-option words, skipping the value after --dir. It picks the
    // command from one word, or two for a group, then offers options when the word starts with "-"
    // and otherwise the .lot and .f[2-6][0-9] files of the folder.
    return "# bash completion for tessor-cli (made from its command descriptions at build time)\n"
           "_tessor_cli() {\n"
           "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
           "    local dir=. words=() i\n"
           "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
           "        case ${COMP_WORDS[i]} in\n"
           "            --dir) i=$((i + 1)); dir=${COMP_WORDS[i]} ;;\n"
           "            -*) ;;\n"
           "            *) words+=(\"${COMP_WORDS[i]}\") ;;\n"
           "        esac\n"
           "    done\n"
           "    if [ \"$prev\" = --dir ]; then COMPREPLY=($(compgen -d -- \"$cur\")); return; fi\n"
           "    if [ ${#words[@]} -eq 0 ]; then\n"
           "        COMPREPLY=($(compgen -W \"--dir --help --version" + top + "\" -- \"$cur\")); return\n"
           "    fi\n"
           "    local command=${words[0]} subs=\"\" opts=\"--help\"\n"
           "    case $command in\n" + subs +
           "    esac\n"
           "    if [ -n \"$subs\" ]; then\n"
           "        if [ ${#words[@]} -eq 1 ]; then COMPREPLY=($(compgen -W \"$subs\" -- \"$cur\")); return; fi\n"
           "        command=\"$command ${words[1]}\"\n"
           "    fi\n"
           "    case $command in\n" + cases +
           "    esac\n"
           "    if [[ $cur == -* ]]; then COMPREPLY=($(compgen -W \"$opts\" -- \"$cur\")); return; fi\n"
           "    # The lottery files and filter files (.f25 to .f60) of the working folder.\n"
           "    local files\n"
           "    files=$(cd \"$dir\" 2>/dev/null && compgen -G '*.lot'; cd \"$dir\" 2>/dev/null && compgen -G '*.f[2-6][0-9]')\n"
           "    COMPREPLY=($(compgen -W \"$files\" -- \"$cur\"))\n"
           "}\n"
           "complete -F _tessor_cli tessor-cli\n";
}

// The file is opened in binary mode, so newlines are not translated, and it is truncated. The
// result is the stream state after the flush, so a file that failed to open also gives false.
bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

}  // namespace tessor::cli
