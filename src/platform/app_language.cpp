/*
 * Picks the interface language and installs its translators. Resolve checks the trimmed,
 * lower-cased setting against "en" and Translated(), then the system's languages cut to their
 * language part. Install resolves a code, searches Folders() in order for tessor_<code>.qm, and
 * only after that loads does it add Qt's qtbase file. g_current records the outcome for Current().
 */
#include "platform/app_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>

namespace tessor::language {

namespace {

// Stays "en" until Install runs, and becomes "en" again whenever Install loads nothing.
QString g_current = QString::fromLatin1(EnglishCode);

bool IsTranslated(const QString& code) {
    for (const Language& l : Translated())
        if (code == QLatin1String(l.code)) return true;
    return false;
}

// "pt-BR", "de_DE" -> "pt", "de".
QString LanguagePart(const QString& name) {
    // Cuts at the first '-' or '_'; a name with neither is lower-cased whole, so "EN" gives "en".
    const qsizetype cut = name.indexOf(QRegularExpression(QStringLiteral("[-_]")));
    return (cut < 0 ? name : name.left(cut)).toLower();
}

}  // namespace

const std::vector<Language>& Translated() {
    static const std::vector<Language> languages = {
        {"de", "Deutsch"},  {"fr", "Français"},  {"es", "Español"},
        {"it", "Italiano"}, {"pt", "Português"}, {"pl", "Polski"},
    };
    return languages;
}

QString Resolve(const QString& setting, const QStringList& systemLanguages) {
    const QString chosen = setting.trimmed().toLower();
    // Any other value, "System" or an empty setting among them, falls through to the system's
    // languages; "  DE " becomes "de" and is taken.
    if (chosen == QLatin1String(EnglishCode) || IsTranslated(chosen)) return chosen;
    // The first known language wins: {"nl-NL", "fr-FR"} gives "fr", since "nl" is not translated.
    for (const QString& name : systemLanguages) {
        const QString code = LanguagePart(name);
        if (code == QLatin1String(EnglishCode) || IsTranslated(code)) return code;
    }
    return QString::fromLatin1(EnglishCode);
}

QStringList Folders(const QString& programDir) {
    QStringList folders;
    QDir dir(programDir);
    folders << dir.filePath(QStringLiteral("translations"));
    // cdUp fails at the file system root, ending the climb early; "/opt/tessor/bin" adds the share
    // folders of "/opt/tessor", "/opt" and "/".
    for (int up = 0; up < 3 && dir.cdUp(); ++up)
        folders << dir.filePath(QStringLiteral("share/tessor/translations"));
    folders << QStringLiteral("/usr/share/tessor/translations");
    // Cleaning before removing duplicates makes a climbed folder and the fixed one compare equal;
    // a program in /usr/bin reaches /usr/share/tessor/translations both ways and keeps it once.
    for (QString& folder : folders) folder = QDir::cleanPath(folder);
    folders.removeDuplicates();
    return folders;
}

QString Install(QCoreApplication& app, const QString& setting) {
    const QString code = Resolve(setting, QLocale::system().uiLanguages());
    // The texts in the code are English, so no translator is made.
    if (code == QLatin1String(EnglishCode)) return g_current = code;

    // The translators live as long as the application.
    auto* own = new QTranslator(&app);
    bool loaded = false;
    for (const QString& folder : Folders(QCoreApplication::applicationDirPath())) {
        // The first folder holding a loadable file wins.
        if (own->load(QStringLiteral("tessor_") + code, folder)) {
            loaded = true;
            break;
        }
    }
    // Without the program's own file, Qt's translation is not installed either, and the result is
    // "en".
    if (!loaded) {
        delete own;
        return g_current = QString::fromLatin1(EnglishCode);
    }
    QCoreApplication::installTranslator(own);

    // Qt's own texts (standard buttons, file dialogs). Qt ships its Portuguese as pt_BR only.
    auto* qt = new QTranslator(&app);
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // When neither Qt file loads, its translator is deleted and the program's own stays installed.
    if (qt->load(QStringLiteral("qtbase_") + code, qtFolder) ||
        (code == QLatin1String("pt") && qt->load(QStringLiteral("qtbase_pt_BR"), qtFolder)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return g_current = code;
}

QString Current() {
    return g_current;
}

QString UserSetting() {
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tessor"),
                             QStringLiteral("Tessor"));
    return settings.value(QStringLiteral("Settings/Language")).toString();
}

}  // namespace tessor::language
