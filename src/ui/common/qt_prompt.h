#pragma once
// The Prompt port for the windowed program: message boxes and small choice dialogs with the texts the
// engine hands over.

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "lottery/ports.h"

namespace tessor {

class CQtPrompt final : public Prompt {
  public:
    explicit CQtPrompt(QWidget* parent = nullptr) : m_parent(parent) {}
    // The window the boxes belong to (the main frame once it exists).
    void SetParent(QWidget* parent) { m_parent = parent; }
    // A choice the engine names (`dialog`) that a feature answers with a dialog of its own; `run` returns
    // the option chosen, -1 when the dialog was closed.
    void SetChoiceDialog(const std::string& dialog, std::function<int(QWidget* parent)> run);

    void Tell(const std::string& text, Icon icon) override;
    Answer Ask(const std::string& text, Buttons buttons, Icon icon = Icon::Question) override;
    Answer AskSafe(const std::string& text, Buttons buttons, Answer safe, Icon icon = Icon::Question) override;
    int Choose(const std::string& dialog, const std::vector<std::string>& options,
               int preselected = 0) override;
    void Beep() override;

  private:
    QWidget* Parent() const;
    Answer AskWith(const std::string& text, Buttons buttons, std::optional<Answer> safe, Icon icon);
    QPointer<QWidget> m_parent;
    std::map<std::string, std::function<int(QWidget*)>> m_choiceDialogs;
};

}  // namespace tessor
