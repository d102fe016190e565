#pragma once
// The --json output of tessor-cli: one JSON object per command, written as it is built. Texts from the
// lottery's files are single-byte text; bytes that are not UTF-8 are taken as Latin-1, so the output is
// always valid UTF-8.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessor::cli {

class JsonWriter {
  public:
    JsonWriter& BeginObject() { return Open('{'); }
    JsonWriter& EndObject() { return Close('}'); }
    JsonWriter& BeginArray() { return Open('['); }
    JsonWriter& EndArray() { return Close(']'); }
    JsonWriter& Key(std::string_view key);
    JsonWriter& String(std::string_view text);
    JsonWriter& Int(std::int64_t value);
    JsonWriter& Bool(bool value);
    JsonWriter& Null();

    // "key": value
    JsonWriter& Field(std::string_view key, std::string_view text) { return Key(key).String(text); }
    JsonWriter& Field(std::string_view key, const char* text) { return Key(key).String(text); }
    JsonWriter& Field(std::string_view key, std::int64_t value) { return Key(key).Int(value); }
    JsonWriter& Field(std::string_view key, int value) { return Key(key).Int(value); }
    JsonWriter& Field(std::string_view key, bool value) { return Key(key).Bool(value); }
    // An array of texts.
    JsonWriter& Strings(std::string_view key, const std::vector<std::string>& texts);
    // Rows of tab-separated fields as arrays of texts.
    JsonWriter& Rows(std::string_view key, const std::vector<std::string>& rows);

    // The text so far, with a final newline once the outermost value is closed.
    const std::string& Text() const { return m_text; }
    // Writes the text to stdout.
    void Print() const;

    static std::string Quoted(std::string_view text);
    static std::vector<std::string> Fields(std::string_view row);

  private:
    JsonWriter& Open(char c);
    JsonWriter& Close(char c);
    void BeforeValue();

    std::string m_text;
    std::vector<bool> m_first;  // per open level: no member written yet
    bool m_afterKey = false;
};

}  // namespace tessor::cli
