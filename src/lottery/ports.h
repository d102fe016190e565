#pragma once
// The engine's only ways to the outside world. Front ends inject implementations; nothing here is global.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessor {

enum class Icon { None, Information, Warning, Error, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

// Messages and questions, with the program's exact texts.
class Prompt {
public:
    virtual ~Prompt() = default;
    virtual void Tell(const std::string& text, Icon icon) = 0;
    virtual Answer Ask(const std::string& text, Buttons buttons, Icon icon = Icon::Question) = 0;
    // The same, with `safe` the answer the Enter key gives: questions that would replace or overwrite
    // something never do it on a key press. Front ends without a default button ask as Ask does.
    virtual Answer AskSafe(const std::string& text, Buttons buttons, Answer safe, Icon icon = Icon::Question) {
        (void)safe;
        return Ask(text, buttons, icon);
    }
    // A dialog offering several options (radio buttons or push buttons); returns the index of the
    // option chosen, or -1 when the dialog was closed or cancelled. The preselected option is the one
    // the Enter key gives.
    virtual int Choose(const std::string& dialog, const std::vector<std::string>& options, int preselected = 0) = 0;
    // Warning beep before a file error and similar.
    virtual void Beep() {}
};

// Per-user settings: sections of named string and integer values.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::string GetString(const std::string& section, const std::string& key,
                                  const std::string& fallback = {}) const = 0;
    virtual int GetInt(const std::string& section, const std::string& key, int fallback = 0) const = 0;
    virtual void SetString(const std::string& section, const std::string& key, const std::string& value) = 0;
    virtual void SetInt(const std::string& section, const std::string& key, int value) = 0;
};

struct LocalDateTime {
    int year = 1960, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDateTime Now() const = 0;
    virtual std::uint64_t TickMs() const = 0;
};

// The C library style generator the program's random choices come from (0..RandMax).
class Random {
public:
    static constexpr int RandMax = 32767;
    virtual ~Random() = default;
    virtual void Seed(std::uint32_t seed) = 0;
    virtual int Next() = 0;
};

// Progress of a long job and its stop flag.
class Progress {
public:
    virtual ~Progress() = default;
    virtual void Report(int percent, std::int64_t found) = 0;
    virtual bool StopRequested() const = 0;
};

}  // namespace tessor
