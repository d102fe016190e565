#pragma once
// The settings store on QSettings: an INI file of organisation and application "Tessor", one group per
// section.

#include <QSettings>
#include <QString>

#include "lottery/ports.h"

namespace tessor {

class QtSettingsStore final : public SettingsStore {
  public:
    // The user's own store (under the XDG config folder).
    QtSettingsStore();
    // A store in a given INI file, for tests and for a working folder carried with its settings.
    explicit QtSettingsStore(const QString& iniPath);

    std::string GetString(const std::string& section, const std::string& key,
                          const std::string& fallback = {}) const override;
    int GetInt(const std::string& section, const std::string& key, int fallback = 0) const override;
    void SetString(const std::string& section, const std::string& key, const std::string& value) override;
    void SetInt(const std::string& section, const std::string& key, int value) override;

    QString FileName() const { return m_settings.fileName(); }

  private:
    mutable QSettings m_settings;
};

}  // namespace tessor
