#pragma once
// The engine's texts in the user's language. The engine's tables stay English (tessor-cli, the files and
// the reports use them as they are); the windows translate them as they show them, from the "Engine"
// context of the translations.

#include <QString>

#include <string>

namespace tessor::str {

// One text of an engine table, as it stands in the table.
QString TrEngine(const char* text);
QString TrEngine(const std::string& text);

// A text the engine has already filled in: translated whole when it is a table's text; else matched
// against the tables' formats and filled again in the user's language, line by line when the whole does
// not match; left as it is when nothing matches.
QString TrEngineFilled(const std::string& text);

}  // namespace tessor::str
