/*
 * Test doubles for the prompt, settings and clock ports. FakePrompt records each Tell, Ask,
 * AskSafe and Choose call as a Shown entry, and answers from queues that the test fills before the
 * call that prompts. MemorySettings keeps values in memory, keyed by section and key. FixedClock
 * returns whatever time and tick count the test sets. A test queues answers, runs the code, then
 * reads `shown` or `Texts()`; `Clear()` empties the record between steps.
 */
#pragma once
// Scriptable port implementations for the engine tests: answers are queued in advance and every text
// shown is recorded, so a test can assert the exact messages and the icons they carried.

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lottery/ports.h"

namespace tessor::test {

// Each call appends exactly one Shown entry, in call order, before any answer is taken, so
// `shown.back()` is always the latest question.
class FakePrompt final : public Prompt {
  public:
    enum class Kind { Tell, Ask, Choose };
    // Fields that do not apply to a call keep neutral values: Tell has no options, Ask has no
    // preselection, and Choose records Icon::None and Buttons::Ok.
    struct Shown {
        Kind kind = Kind::Tell;
        std::string text;
        Icon icon = Icon::None;
        Buttons buttons = Buttons::Ok;
        std::vector<std::string> options;
        // What the Enter key would give: the safe answer of AskSafe, the preselected option of Choose.
        std::optional<Answer> safe;
        // Only Choose sets this; every other kind stores -1.
        int preselected = -1;
    };

    // Queued answers are used in order; when the queue is empty the fallback answers.
    std::deque<Answer> answers;
    // Queued return values for Choose, kept apart from `answers`, so a test can script both kinds
    // of question in one run without them mixing.
    std::deque<int> choices;
    Answer fallbackAnswer = Answer::Cancel;
    // With no queued choice, Choose returns -1 unless the test sets another value.
    int fallbackChoice = -1;

    // Kept until Clear or a direct clear by the test; the queues are never touched by either.
    std::vector<Shown> shown;
    int beeps = 0;

    void Tell(const std::string& text, Icon icon) override {
        shown.push_back({Kind::Tell, text, icon, Buttons::Ok, {}, std::nullopt, -1});
    }
    // An empty queue returns fallbackAnswer (Cancel by default), so an unscripted question behaves
    // like pressing Cancel.
    Answer Ask(const std::string& text, Buttons buttons, Icon icon) override {
        shown.push_back({Kind::Ask, text, icon, buttons, {}, std::nullopt, -1});
        if (answers.empty()) return fallbackAnswer;
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    // Relies on Ask having just pushed its own entry, so `shown.back()` is this question and takes
    // the safe answer. The returned answer comes from the same queue as Ask.
    Answer AskSafe(const std::string& text, Buttons buttons, Answer safe, Icon icon) override {
        const Answer a = Ask(text, buttons, icon);
        shown.back().safe = safe;
        return a;
    }
    int Choose(const std::string& dialog, const std::vector<std::string>& options,
               int preselected) override {
        // The dialog text goes into `text`, so `Texts()` lists Choose captions alongside Tell and
        // Ask messages.
        shown.push_back({Kind::Choose, dialog, Icon::None, Buttons::Ok, options, std::nullopt, preselected});
        if (choices.empty()) return fallbackChoice;
        int c = choices.front();
        choices.pop_front();
        return c;
    }
    void Beep() override { ++beeps; }

    // Only the texts, in the order shown, so a test can compare a whole dialogue with one vector.
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const auto& s : shown) t.push_back(s.text);
        return t;
    }
    // The answer and choice queues and the fallbacks stay as they are.
    void Clear() {
        shown.clear();
        beeps = 0;
    }
};

// Strings and ints live in separate maps, so SetInt never changes what GetString returns under the
// same section and key. A missing key gives back the caller's fallback.
class MemorySettings final : public SettingsStore {
  public:
    std::map<std::pair<std::string, std::string>, std::string> strings;
    std::map<std::pair<std::string, std::string>, int> ints;

    std::string GetString(const std::string& section, const std::string& key,
                          const std::string& fallback) const override {
        auto it = strings.find({section, key});
        return it == strings.end() ? fallback : it->second;
    }
    int GetInt(const std::string& section, const std::string& key, int fallback) const override {
        auto it = ints.find({section, key});
        return it == ints.end() ? fallback : it->second;
    }
    void SetString(const std::string& section, const std::string& key, const std::string& value) override {
        strings[{section, key}] = value;
    }
    void SetInt(const std::string& section, const std::string& key, int value) override {
        ints[{section, key}] = value;
    }
};

// Defaults to noon on 15 June 2024; time stands still unless the test assigns `now`.
class FixedClock final : public Clock {
  public:
    explicit FixedClock(LocalDateTime now = {2024, 6, 15, 12, 0, 0}) : now(now) {}
    LocalDateTime now;
    // Stays 0 unless the test advances it, so any elapsed-time check sees no time pass.
    std::uint64_t ticks = 0;
    LocalDateTime Now() const override { return now; }
    std::uint64_t TickMs() const override { return ticks; }
};

}  // namespace tessor::test
