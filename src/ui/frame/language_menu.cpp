/*
 * Builds the Language sub-menu and the one-time note that help is in English, both reading and
 * writing the Settings section of the store. The menu's entries sit in one exclusive action group;
 * the entry whose value matches the saved setting (trimmed, compared case-insensitively) is
 * ticked. Picking a different entry saves it and tells the user it applies at the next start. The
 * help note remembers the language it was last shown for, so it appears once per non-English
 * language.
 */
#include "ui/frame/language_menu.h"

#include <QActionGroup>
#include <QMenu>
#include <QMessageBox>

#include "lottery/ports.h"
#include "platform/app_language.h"
#include "ui/common/settings_keys.h"
#include "ui/frame/language_strings.h"

namespace tessor {

void AddLanguageMenu(QMenu* parent, SettingsStore& store) {
    QMenu* menu = parent->addMenu(str::Tr(str::MenuLanguage));
    menu->setStatusTip(str::Tr(str::PromptLanguage));
    const QString saved =
        QString::fromStdString(store.GetString(settings::Settings, settings::Language)).trimmed().toLower();
    auto* group = new QActionGroup(menu);
    bool ticked = false;
    auto add = [&](const QString& text, const QString& value) {
        QAction* action = menu->addAction(text);
        action->setCheckable(true);
        action->setData(value);
        action->setStatusTip(str::Tr(str::PromptLanguage));
        group->addAction(action);
        if (value.toLower() == saved) {
            action->setChecked(true);
            ticked = true;
        }
        return action;
    };
    QAction* system = add(str::Tr(str::LanguageSystem), QString::fromLatin1(language::SystemSetting));
    menu->addSeparator();
    // Each language by its own name, as a player looking for theirs expects to read it.
    add(QStringLiteral("English"), QString::fromLatin1(language::EnglishCode));
    for (const language::Language& l : language::Translated())
        add(QString::fromUtf8(l.nativeName), QString::fromLatin1(l.code));
    // A saved value that matches no entry, including an empty one, leaves "System" ticked.
    if (!ticked) system->setChecked(true);

    // The slot keeps a reference to the store, so the store must outlive the menu.
    QObject::connect(group, &QActionGroup::triggered, menu, [&store, parent](QAction* action) {
        const std::string value = action->data().toString().toStdString();
        // An absent setting reads as the system value, so picking "System" then saves nothing and
        // shows no message.
        if (value == store.GetString(settings::Settings, settings::Language, language::SystemSetting)) return;
        store.SetString(settings::Settings, settings::Language, value);
        QMessageBox::information(parent->window(), str::Tr(str::AppTitle), str::Tr(str::LanguageNextStart));
    });
}

void NoteHelpLanguageOnce(QWidget* parent, SettingsStore& store) {
    const QString current = language::Current();
    if (current == QLatin1String(language::EnglishCode)) return;
    if (QString::fromStdString(store.GetString(settings::Settings, settings::HelpLanguageNote)) == current)
        return;
    // Saved before the box opens, so the note is marked as shown even if the dialog is dismissed.
    store.SetString(settings::Settings, settings::HelpLanguageNote, current.toStdString());
    QMessageBox::information(parent, str::Tr(str::AppTitle), str::Tr(str::HelpInEnglish));
}

}  // namespace tessor
