// The windows in the player's language: the language a start picks, the translations the build made (the
// program's own and Qt's), the "Language" choice kept for the next start, the one-time note that the help
// pages are English, numbers and dates in the program's own forms, and the main dialogs in the longest
// languages with no text cut off.

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTranslator>

#include <fmt/printf.h>

#include <functional>
#include <memory>

#include "lottery/messages.h"
#include "platform/app_language.h"
#include "reduce/winning_check.h"
#include "ui/common/engine_text.h"
#include "ui/frame/language_menu.h"
#include "ui/history/lottery_settings_dlg.h"
#include "ui/reduce/reduction_setup_dlg.h"
#include "ui/reduce/winning_dialogs.h"
#include "ui_session.h"

using namespace tessor;
using namespace tessor::test;

namespace {

// The build tree's translations, where the programs built here find them.
QString BuildTranslations() {
    for (const QString& folder : language::Folders(QCoreApplication::applicationDirPath()))
        if (QFileInfo::exists(folder + QStringLiteral("/tessor_de.qm"))) return folder;
    return {};
}

// A language put in use for one test and taken away after it.
class UseLanguage {
  public:
    explicit UseLanguage(const QString& code) {
        const bool own = m_own.load(QStringLiteral("tessor_") + code, BuildTranslations());
        QVERIFY2(own, qPrintable(code));
        QCoreApplication::installTranslator(&m_own);
        if (m_qt.load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&m_qt);
    }
    ~UseLanguage() {
        QCoreApplication::removeTranslator(&m_qt);
        QCoreApplication::removeTranslator(&m_own);
    }

  private:
    QTranslator m_own, m_qt;
};

// The texts a window cuts off: labels and buttons narrower than their text needs.
QStringList Clipped(QWidget* top) {
    QCoreApplication::processEvents();
    QStringList clipped;
    for (QLabel* label : top->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(top) || label->wordWrap() || label->text().isEmpty() ||
            !label->pixmap().isNull())
            continue;
        if (label->width() < label->minimumSizeHint().width() ||
            label->height() < label->minimumSizeHint().height())
            clipped << QStringLiteral("label \"%1\" %2 < %3")
                           .arg(label->text())
                           .arg(label->width())
                           .arg(label->minimumSizeHint().width());
    }
    for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(top) || button->text().isEmpty()) continue;
        if (button->width() < button->sizeHint().width() - 2)
            clipped << QStringLiteral("button \"%1\" %2 < %3")
                           .arg(button->text())
                           .arg(button->width())
                           .arg(button->sizeHint().width());
    }
    return clipped;
}

// The accelerator letters that two items of one menu (or two menus of the bar) share.
QStringList AcceleratorClashes(QMenuBar* bar) {
    QStringList found;
    auto check = [&found](const QList<QAction*>& actions, const QString& where) {
        QMap<QChar, QStringList> keys;
        for (QAction* a : actions) {
            if (a->isSeparator()) continue;
            const QString text = QString(a->text()).replace(QStringLiteral("&&"), QString());
            const qsizetype amp = text.indexOf(QLatin1Char('&'));
            if (amp >= 0 && amp + 1 < text.size()) keys[text[amp + 1].toLower()] << text;
        }
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            if (it.value().size() > 1)
                found << where + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
    };
    std::function<void(QMenu*, const QString&)> walk = [&](QMenu* menu, const QString& path) {
        check(menu->actions(), path);
        for (QAction* a : menu->actions())
            if (a->menu()) walk(a->menu(), path + QStringLiteral(" > ") + a->text());
    };
    check(bar->actions(), QStringLiteral("menu bar"));
    for (QAction* a : bar->actions())
        if (a->menu()) walk(a->menu(), a->text());
    return found;
}

QMenu* MenuTitled(QMenuBar* bar, const QString& title) {
    for (QAction* action : bar->actions())
        if (action->menu() && action->text() == title) return action->menu();
    return nullptr;
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT
  private slots:
    void startPicksTheLanguage_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("chosen");
        const QStringList de{QStringLiteral("de-DE")};
        QTest::newRow("system German") << QString() << de << "de";
        QTest::newRow("\"System\" setting") << "System" << QStringList{"pl-PL", "en-GB"} << "pl";
        QTest::newRow("first system language English") << QString() << QStringList{"en-US", "de"} << "en";
        QTest::newRow("first one translated wins")
            << QString() << QStringList{"sv-SE", "fr-FR", "de"} << "fr";
        QTest::newRow("Brazilian system") << QString() << QStringList{"pt_BR"} << "pt";
        QTest::newRow("C locale") << QString() << QStringList{"C"} << "en";
        QTest::newRow("setting beats system") << "it" << de << "it";
        QTest::newRow("English chosen") << "en" << de << "en";
        QTest::newRow("setting in capitals") << " ES " << de << "es";
        QTest::newRow("unknown setting follows the system") << "xx" << de << "de";
    }
    void startPicksTheLanguage() {
        QFETCH(QString, setting);
        QFETCH(QStringList, system);
        QFETCH(QString, chosen);
        QCOMPARE(language::Resolve(setting, system), chosen);
    }

    // Every language's file was built, holds the program's texts and comes with Qt's own.
    void buildMadeEveryLanguage_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("file");    // "&File"
        QTest::addColumn<QString>("cancel");  // Qt's standard Cancel button
        QTest::newRow("de") << "de"
                            << "&Datei"
                            << "Abbrechen";
        QTest::newRow("fr") << "fr"
                            << "&Fichier"
                            << "Annuler";
        QTest::newRow("es") << "es"
                            << "&Archivo"
                            << "Cancelar";
        QTest::newRow("it") << "it"
                            << "&File"
                            << "Annulla";
        QTest::newRow("pt") << "pt"
                            << "&Ficheiro"
                            << "Cancelar";
        QTest::newRow("pl") << "pl"
                            << "&Plik"
                            << "Anuluj";
    }
    void buildMadeEveryLanguage() {
        QFETCH(QString, code);
        QFETCH(QString, file);
        QFETCH(QString, cancel);
        QVERIFY2(!BuildTranslations().isEmpty(), "no tessor_de.qm in the build tree");
        QTranslator own;
        QVERIFY(own.load(QStringLiteral("tessor_") + code, BuildTranslations()));
        QCOMPARE(own.translate("Tessor", "&File"), file);
        QCOMPARE(own.translate("Setup", "Install Tessor").isEmpty(), false);
        QCOMPARE(own.translate("Uninstall", "Uninstall Tessor").isEmpty(), false);
        // Qt's own buttons (Portuguese from its Brazilian file, the only one Qt ships).
        QTranslator qt;
        const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        QVERIFY(qt.load(QStringLiteral("qtbase_") + code, qtFolder) ||
                qt.load(QStringLiteral("qtbase_") + code + QStringLiteral("_BR"), qtFolder));
        QCoreApplication::installTranslator(&qt);
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), cancel);
        QCoreApplication::removeTranslator(&qt);
    }

    // German menus; the choice of language is saved and waits for the next start; money, counts and
    // dates keep the program's forms.
    void germanSessionAndTheLanguageChoice() {
        const UseLanguage german(QStringLiteral("de"));
        TempWork t;
        Session s(t.work, t.ini);
        QVERIFY(s.Start());
        QMenuBar* bar = s.Frame().menuBar();
        QVERIFY(MenuTitled(bar, QStringLiteral("&Datei")));
        QMenu* view = MenuTitled(bar, QStringLiteral("&Ansicht"));
        QVERIFY(view);
        QMenu* languages = nullptr;
        for (QAction* action : view->actions())
            if (action->menu() && action->text() == QStringLiteral("&Sprache")) languages = action->menu();
        QVERIFY(languages);
        QStringList names;
        QAction* polish = nullptr;
        for (QAction* action : languages->actions()) {
            if (action->isSeparator()) continue;
            names << action->text() + (action->isChecked() ? QStringLiteral("*") : QString());
            if (action->text() == QStringLiteral("Polski")) polish = action;
        }
        QCOMPARE(names, (QStringList{"&System*", "English", "Deutsch", "Français", "Español", "Italiano",
                                     "Português", "Polski"}));
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QCOMPARE(box->text(), QStringLiteral("Die Sprache wechselt beim nächsten Start von Tessor."));
            box->accept();
        });
        polish->trigger();
        QCOMPARE(s.settings.GetString("Settings", "Language"), std::string("pl"));
        // The menus stay as they are until the next start.
        QVERIFY(MenuTitled(bar, QStringLiteral("&Datei")));

        // The engine's names of the filter categories, in the category list.
        QStringList categories;
        for (QListWidget* list : s.Window().findChildren<QListWidget*>())
            for (int i = 0; i < list->count(); ++i) categories << list->item(i)->text().trimmed();
        QVERIFY2(categories.contains(QStringLiteral("Ungerade - Gerade")), qPrintable(categories.join(u'|')));

        // Amounts keep the program's own form, whatever the language.
        QVERIFY(FormatMoney(s.Ws().Def(), 1234567, false) == "1,234,567");
        s.Frame().close();
    }

    // The engine's messages reach the windows already filled in English: they are shown in the language.
    void engineMessagesInTheLanguage_data() {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("plain") << "Out of memory."
                               << "Nicht genügend Speicher.";
        QTest::newRow("filled") << QString::fromStdString(
                                       fmt::sprintf(msg::FileErrorWithName, "a 1.lot", "Permission denied"))
                                << "a 1.lot: Dateifehler: Permission denied";
        QTest::newRow("filled, two values") << "Target: at least 12 lines having 4 numbers correct."
                                            << "Ziel: mindestens 12 Tipps mit 4 Richtigen.";
        QTest::newRow("a long count") << "Guaranteed minimum win: 3 entries with 5 correct"
                                      << "Garantierter Mindestgewinn: 3 Tipps mit 5 Richtigen";
        QTest::newRow("one text a line")
            << QStringLiteral(
                   "Carrying out this check may take a long time. Are you\nsure that you want to continue?")
            << QStringLiteral("Diese Prüfung kann lange dauern. Möchten Sie\nwirklich fortfahren?");
        QTest::newRow("a category the engine names") << "7 Horizontal"
                                                     << "7 waagerecht";
        QTest::newRow("not a table text") << "Something the tables do not hold."
                                          << "Something the tables do not hold.";
    }
    void engineMessagesInTheLanguage() {
        QFETCH(QString, english);
        QFETCH(QString, german);
        const UseLanguage use(QStringLiteral("de"));
        QCOMPARE(str::TrEngineFilled(english.toStdString()), german);
    }
    void engineMessagesStayEnglishInEnglish() {
        const std::string text = fmt::sprintf(msg::FileErrorWithName, "a.lot", "Permission denied");
        QCOMPARE(str::TrEngineFilled(text), QString::fromStdString(text));
    }

    // Within each menu, and across the menu bar, a translation gives every item a letter of its own (the
    // English texts are the described ones, a few clashes included).
    void menuAcceleratorsStayDistinct_data() {
        QTest::addColumn<QString>("code");
        for (const language::Language& l : language::Translated())
            QTest::newRow(l.code) << QString::fromLatin1(l.code);
    }
    void menuAcceleratorsStayDistinct() {
        QFETCH(QString, code);
        const UseLanguage use(code);
        TempWork t;
        Session s(t.work, t.ini);
        QVERIFY(s.Start());
        const QStringList clashes = AcceleratorClashes(s.Frame().menuBar());
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
        s.Frame().close();
    }

    // The main dialogs in the two longest languages: nothing cut off. TESSOR_GRAB_DIR keeps pictures.
    void dialogsHoldTheLongerWords_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("de") << "de";
        QTest::newRow("pl") << "pl";
    }
    void dialogsHoldTheLongerWords() {
        QFETCH(QString, code);
        const UseLanguage use(code);
        TempWork t;
        Session s(t.work, t.ini);
        QVERIFY(s.Start());
        s.Frame().resize(1366, 768);
        s.Frame().show();
        QCoreApplication::processEvents();
        Grab(&s.Frame(), QStringLiteral("frame_") + code);
        QStringList clipped = Clipped(&s.Window());

        int passes = 1;
        CReductionSetupDlg reduce(s.Ws().Def().NumbersDrawn, s.Ws().Def().HighestNumber, &passes, &s.Frame());
        reduce.show();
        clipped += Clipped(&reduce);
        Grab(&reduce, QStringLiteral("reduce_") + code);

        CLotterySettingsDlg settings(s.Ws().Def(), "demo649", false, s.dir, s.prompt, &s.Frame());
        settings.show();
        clipped += Clipped(&settings);
        Grab(&settings, QStringLiteral("lottery_settings_") + code);

        LineList lines;
        Line line;
        for (int i = 0; i < 6; ++i) line[i] = std::uint8_t(i + 1);
        QVERIFY(lines.Append(line));
        WinningCheck check(s.Ws().Def(), s.Ws().History(), int(s.Ws().History().Count()), lines);
        while (!check.Done()) check.Step();
        CWinningEntriesDlg entries(
            s.Ws().Def(), s.Ws().History(), check.Totals(), check.LinesChecked(), [](std::size_t) {},
            &s.Frame());
        entries.show();
        clipped += Clipped(&entries);
        Grab(&entries, QStringLiteral("winning_entries_") + code);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("\n"))));
        s.Frame().close();
    }

    // In a language the help pages are not written in, the first help says so, once.
    void helpSaysOnceItIsEnglish() {
        TempWork t;
        QtSettingsStore store(t.ini);
        QWidget parent;
        // English: nothing to say.
        QCOMPARE(language::Current(), QStringLiteral("en"));
        NoteHelpLanguageOnce(&parent, store);
        QCOMPARE(store.GetString("Settings", "HelpLanguageNote"), std::string());

        QCOMPARE(language::Install(*qApp, QStringLiteral("de")), QStringLiteral("de"));
        QString said;
        QTimer::singleShot(0, [&said] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                said = box->text();
                box->accept();
            }
        });
        NoteHelpLanguageOnce(&parent, store);
        QVERIFY(said.startsWith(QStringLiteral("Die Hilfeseiten gibt es nur auf Englisch.")));
        // Once: the next help in German opens without it (a box now would hang the test).
        NoteHelpLanguageOnce(&parent, store);
        QCOMPARE(store.GetString("Settings", "HelpLanguageNote"), std::string("de"));
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
