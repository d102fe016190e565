/*
 * Backs the SettingsStore port with a QSettings INI file, turning each section and key into the
 * key "section/key", so that each section becomes one INI group. Reads return the caller's
 * fallback when a key is absent, and GetInt also does so when the value is not an integer. Every
 * write is synced to the file at once.
 */
#include "platform/qt_settings_store.h"

namespace tessor {

namespace {
QString KeyOf(const std::string& section, const std::string& key) {
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(key);
}
}  // namespace

QtSettingsStore::QtSettingsStore()
    : m_settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tessor"),
                 QStringLiteral("Tessor")) {}

QtSettingsStore::QtSettingsStore(const QString& iniPath) : m_settings(iniPath, QSettings::IniFormat) {}

std::string QtSettingsStore::GetString(const std::string& section, const std::string& key,
                                       const std::string& fallback) const {
    const QVariant v = m_settings.value(KeyOf(section, key));
    return v.isValid() ? v.toString().toStdString() : fallback;
}

int QtSettingsStore::GetInt(const std::string& section, const std::string& key, int fallback) const {
    const QVariant v = m_settings.value(KeyOf(section, key));
    if (!v.isValid()) return fallback;
    bool ok = false;
    // The INI file hands values back as text, so the integer is parsed from the trimmed string; a
    // value such as "abc" gives the fallback, not 0.
    const int value = v.toString().trimmed().toInt(&ok);
    return ok ? value : fallback;
}

void QtSettingsStore::SetString(const std::string& section, const std::string& key,
                                const std::string& value) {
    m_settings.setValue(KeyOf(section, key), QString::fromStdString(value));
    m_settings.sync();
}

void QtSettingsStore::SetInt(const std::string& section, const std::string& key, int value) {
    m_settings.setValue(KeyOf(section, key), value);
    m_settings.sync();
}

}  // namespace tessor
