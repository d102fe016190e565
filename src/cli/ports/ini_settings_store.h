#pragma once
// The settings store of the command line: the very INI file the windowed program keeps through QSettings,
// read and written in QSettings' own form (groups as sections, its escapes and quoting, "@" prefixes) and
// under its lock file ("<file>.lock"), so that either program reads what the other wrote. Lines it does not
// change are kept as they stand.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "lottery/ports.h"

namespace tessor {

class IniSettingsStore final : public SettingsStore {
  public:
    // Reads the file now; a missing or unreadable file is an empty store.
    explicit IniSettingsStore(std::filesystem::path file);

    // The user's store, as the windowed program finds it: $TESSOR_HOME/Tessor.ini when TESSOR_HOME is set,
    // else Tessor/Tessor.ini in $XDG_CONFIG_HOME (~/.config).
    static std::filesystem::path UserFile();

    std::string GetString(const std::string& section, const std::string& key,
                          const std::string& fallback = {}) const override;
    int GetInt(const std::string& section, const std::string& key, int fallback = 0) const override;
    // Each change is written at once: the file is read again under the lock, the one entry replaced or
    // added, and the file replaced whole. A failure leaves the file as it was; WriteError() says why.
    void SetString(const std::string& section, const std::string& key, const std::string& value) override;
    void SetInt(const std::string& section, const std::string& key, int value) override;

    // Whether the file holds the entry.
    bool Contains(const std::string& section, const std::string& key) const;
    const std::filesystem::path& File() const { return m_file; }
    // Empty after a successful write.
    const std::string& WriteError() const { return m_writeError; }

    // The form QSettings gives an entry, for tests.
    static std::string EscapedKey(const std::string& key);
    static std::string EscapedValue(const std::string& value);

  private:
    void Load();
    void Write(const std::string& section, const std::string& key, const std::string& rawValue,
               const std::string& plainValue);
    std::optional<std::string> Find(const std::string& section, const std::string& key) const;

    std::filesystem::path m_file;
    // "section/key" -> value as read (lists of several items joined are not strings: see GetString)
    std::map<std::string, std::pair<bool, std::string>> m_values;  // (is a single string, text)
    std::string m_writeError;
};

}  // namespace tessor
