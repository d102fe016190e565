/*
 * Builds one JSON document in a single string through chained calls. Open and Close keep one
 * m_first entry per open level; BeforeValue writes ", " before every member but the first of its
 * level. Key sets m_afterKey so its value follows with no comma. Quoted escapes each string and
 * re-encodes bytes that are not UTF-8; Fields splits tab-separated rows for Rows. Nothing checks
 * that Begin and End calls pair up or that object members have keys, so callers must keep that
 * order.
 */
#include "cli/json_writer.h"

#include <cstdio>

namespace tessor::cli {

namespace {

// The length of the UTF-8 sequence at text[i], or 0 when it is not one.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    // The lead byte sets the length: F0 to F4 give 4, E0 to EF give 3, C2 to DF give 2, and 80 to
    // C1 (continuation bytes and overlong leads) give 0.
    std::size_t n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c <= 0xDF ? 2 : 0;
    // F5 and above would get 3 from the line before and are rejected here, as is a sequence cut
    // off by the end of the text.
    if (c >= 0xF5 || i + n > text.size()) return 0;
    // Every following byte must have the form 10xxxxxx.
    for (std::size_t k = 1; k < n; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    return n;
}

}  // namespace

std::string JsonWriter::Quoted(std::string_view text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // A lead byte whose sequence is not well formed falls to the Latin-1 branch, so 0xE9
            // followed by a plain letter is taken as one Latin-1 byte.
            if (const std::size_t n = Utf8Length(text, i)) {
                out.append(text.substr(i, n));
                i += n;
            } else {  // Latin-1
                // One byte becomes two: 0xE9 gives 0xC0|3 = 0xC3 and 0x80|0x29 = 0xA9.
                out += static_cast<char>(0xC0 | (c >> 6));
                out += static_cast<char>(0x80 | (c & 0x3F));
                ++i;
            }
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    return out + "\"";
}

// Never returns an empty list: "" gives one empty field, "a\t\tb" gives "a", "" and "b", and a
// trailing tab gives a final empty field.
std::vector<std::string> JsonWriter::Fields(std::string_view row) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = row.find('\t', start);
        fields.emplace_back(row.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

void JsonWriter::BeforeValue() {
    // The value right after a key takes no comma, and it clears the flag so the next member does.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    // At the outermost level m_first is empty and nothing is written.
    if (!m_first.empty()) {
        if (!m_first.back()) m_text += ", ";
        m_first.back() = false;
    }
}

JsonWriter& JsonWriter::Open(char c) {
    BeforeValue();
    m_text += c;
    m_first.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::Close(char c) {
    m_text += c;
    m_first.pop_back();
    // Closing the outermost value appends the newline, so printed output ends with one.
    if (m_first.empty()) m_text += '\n';
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
    BeforeValue();
    m_text += Quoted(key) + ": ";
    m_afterKey = true;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) {
    BeforeValue();
    m_text += Quoted(text);
    return *this;
}

JsonWriter& JsonWriter::Int(std::int64_t value) {
    BeforeValue();
    m_text += std::to_string(value);
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    BeforeValue();
    m_text += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Null() {
    BeforeValue();
    m_text += "null";
    return *this;
}

JsonWriter& JsonWriter::Strings(std::string_view key, const std::vector<std::string>& texts) {
    Key(key).BeginArray();
    for (const auto& t : texts) String(t);
    return EndArray();
}

JsonWriter& JsonWriter::Rows(std::string_view key, const std::vector<std::string>& rows) {
    Key(key).BeginArray();
    // Each row becomes an inner array of its fields, all written as strings.
    for (const auto& row : rows) {
        BeginArray();
        for (const auto& f : Fields(row)) String(f);
        EndArray();
    }
    return EndArray();
}

void JsonWriter::Print() const {
    std::fwrite(m_text.data(), 1, m_text.size(), stdout);
}

}  // namespace tessor::cli
