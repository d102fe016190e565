/*
 * Carries the engine's prompts into Qt. Each one becomes a modal box or choice dialog whose text
 * is translated and filled by TrEngineFilled, and whose parent is the active modal window if there
 * is one. Ask and AskSafe share AskWith, which maps the port's icons and button sets onto Qt's,
 * makes a safe answer the default button and maps the result back. Choose first looks for a dialog
 * registered through SetChoiceDialog, then builds push buttons for two known questions, and
 * otherwise runs a CChoiceDlg. Every box holds an ArrowCursor for as long as it is open.
 */
#include "ui/common/qt_prompt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <vector>

#include "build/messages.h"
#include "filters/messages.h"
#include "lottery/messages.h"
#include "ui/common/choice_dlg.h"
#include "ui/common/engine_text.h"
#include "ui/common/strings.h"

namespace tessor {

namespace {

// Icon::None, and any value not listed, gives a box without an icon.
QMessageBox::Icon ToQt(Icon icon) {
    switch (icon) {
        case Icon::Information:
            return QMessageBox::Information;
        case Icon::Warning:
            return QMessageBox::Warning;
        case Icon::Error:
            return QMessageBox::Critical;
        case Icon::Question:
            return QMessageBox::Question;
        case Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// Any value outside the listed sets falls back to a plain OK button.
QMessageBox::StandardButtons ToQt(Buttons buttons) {
    switch (buttons) {
        case Buttons::Ok:
            return QMessageBox::Ok;
        case Buttons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case Buttons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case Buttons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case Buttons::RetryCancel:
            return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// A box shows the ordinary pointer even while a wait cursor is up.
class ArrowCursor {
  public:
    // Acts only when an override cursor is already up. It pushes the arrow onto Qt's
    // override-cursor stack, and the destructor pops it, which brings back the cursor beneath.
    ArrowCursor() : m_active(QApplication::overrideCursor() != nullptr) {
        if (m_active) QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~ArrowCursor() {
        if (m_active) QApplication::restoreOverrideCursor();
    }
    // Copying is deleted so that each push is popped exactly once.
    ArrowCursor(const ArrowCursor&) = delete;
    ArrowCursor& operator=(const ArrowCursor&) = delete;

  private:
    bool m_active;
};

// True when text begins with prefix; a text shorter than the prefix compares unequal and so never
// matches.
bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

// An open modal dialog comes first, so the box stacks above it and not behind it. Otherwise the
// stored parent is used; QPointer turns it to null once that widget is deleted, and a null parent
// makes a top-level box.
QWidget* CQtPrompt::Parent() const {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return m_parent.data();
}

void CQtPrompt::Tell(const std::string& text, Icon icon) {
    const ArrowCursor arrow;
    QMessageBox box(ToQt(icon), str::Tr(str::AppTitle), str::TrEngineFilled(text), QMessageBox::Ok, Parent());
    box.exec();
}

Answer CQtPrompt::Ask(const std::string& text, Buttons buttons, Icon icon) {
    return AskWith(text, buttons, std::nullopt, icon);
}

Answer CQtPrompt::AskSafe(const std::string& text, Buttons buttons, Answer safe, Icon icon) {
    return AskWith(text, buttons, safe, icon);
}

Answer CQtPrompt::AskWith(const std::string& text, Buttons buttons, std::optional<Answer> safe, Icon icon) {
    const ArrowCursor arrow;
    const QString question = str::TrEngineFilled(text);
    QMessageBox box(ToQt(icon), str::Tr(str::AppTitle), question, ToQt(buttons), Parent());
    // A question about saving changes names its answers by what they do.
    // (The engine asks in English, the windows in the user's language.)
    if (buttons == Buttons::YesNoCancel && (question.startsWith(str::Tr(str::SaveChangesPrefix)) ||
                                            question.startsWith(QLatin1String(str::SaveChangesPrefix)))) {
        box.button(QMessageBox::Yes)->setText(str::Tr(str::SaveAnswerButton));
        box.button(QMessageBox::No)->setText(str::Tr(str::DontSaveAnswerButton));
    }
    if (safe) {
        // The safe answer becomes the default (Enter) button, and Answer values not matched here
        // pick Cancel. box.button() returns null for a button the box does not offer, so such a
        // safe answer leaves Qt's own default in place.
        const QMessageBox::StandardButton which = *safe == Answer::Ok      ? QMessageBox::Ok
                                                  : *safe == Answer::Yes   ? QMessageBox::Yes
                                                  : *safe == Answer::No    ? QMessageBox::No
                                                  : *safe == Answer::Retry ? QMessageBox::Retry
                                                                           : QMessageBox::Cancel;
        if (auto* button = qobject_cast<QPushButton*>(box.button(which))) box.setDefaultButton(button);
    }
    // Closing the box, or any result not listed, counts as Cancel.
    switch (box.exec()) {
        case QMessageBox::Ok:
            return Answer::Ok;
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        case QMessageBox::Retry:
            return Answer::Retry;
        default:
            return Answer::Cancel;
    }
}

int CQtPrompt::Choose(const std::string& dialog, const std::vector<std::string>& options, int preselected) {
    const ArrowCursor arrow;
    // A dialog registered under this name takes precedence over every built-in form.
    if (const auto own = m_choiceDialogs.find(dialog); own != m_choiceDialogs.end())
        return own->second(Parent());
    if (dialog == msg::LoadLinesQuestion || dialog == msg::LoadedFiltersQuestion) {
        // "Load lines" and "Loaded Filters": push buttons, as the question reads; Enter gives the one
        // preselected.
        const char* title = dialog == msg::LoadLinesQuestion ? str::LoadLinesTitle : str::LoadedFiltersTitle;
        QMessageBox box(QMessageBox::Question, str::Tr(title), str::TrEngineFilled(dialog),
                        QMessageBox::NoButton, Parent());
        std::vector<QPushButton*> buttons;
        // Each option becomes a button, in order. While option i is added the vector holds i
        // buttons, so only the last option gets the reject role. With three options the third is
        // added when size() is 2, and 2 + 1 == 3.
        for (const auto& o : options) buttons.push_back(box.addButton(str::TrEngineFilled(o),
                                                                      buttons.size() + 1 == options.size()
                                                                          ? QMessageBox::RejectRole
                                                                          : QMessageBox::AcceptRole));
        // A preselection outside the options leaves the box without a default button.
        if (preselected >= 0 && std::size_t(preselected) < buttons.size())
            box.setDefaultButton(buttons[std::size_t(preselected)]);
        box.exec();
        const auto it = std::find(buttons.begin(), buttons.end(), box.clickedButton());
        // The answer is the clicked button's position among the options, or -1 when none of them
        // was clicked.
        return it == buttons.end() ? -1 : int(it - buttons.begin());
    }
    // The duplicate question of the history import names the date in its first line.
    const std::string_view duplicatePrefix = "An entry for ";
    // Every other choice runs the general choice dialog, titled with the duplicate-date title when
    // the question starts with that prefix.
    const QString title = StartsWith(dialog, duplicatePrefix) ? str::TrEngine(msg::DuplicateDateTitle)
                                                              : str::Tr(str::AppTitle);
    QStringList texts;
    for (const auto& o : options) texts << str::TrEngineFilled(o);
    CChoiceDlg dlg(title, str::TrEngineFilled(dialog), texts, preselected, Parent());
    return dlg.Run();
}

void CQtPrompt::SetChoiceDialog(const std::string& dialog, std::function<int(QWidget*)> run) {
    // A later registration under the same name replaces the earlier one.
    m_choiceDialogs[dialog] = std::move(run);
}

void CQtPrompt::Beep() {
    QApplication::beep();
}

}  // namespace tessor
