#pragma once
// The quick start wizard: seven pages through the working cycle, each with a short text and one large
// button that runs the matching command. It holds nothing but its page; what each page's button does, and
// when it may, comes from the caller.

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QPushButton;
class QToolButton;

namespace tessor {

// What the action button of each page does, and whether it can now.
struct WizardActions {
    std::array<std::function<void()>, 7> run;
    std::array<std::function<bool()>, 7> available;
    // Work an action started goes on after it returns (a build or a reduction on its worker).
    std::function<bool()> busy;
};

class CQuickStartWizardDlg final : public QDialog {
    Q_OBJECT
  public:
    enum Control : int { NextId = 1422, BackId = 1423, ActionId = 1427 };
    static constexpr int PageCount = 7;

    explicit CQuickStartWizardDlg(WizardActions actions, QWidget* parent = nullptr);

    // Shows the wizard modally on page 0 and returns when it closes. Its own loop lets the wizard step
    // aside (still shown, disabled) while a build or reduction it started runs, so their progress
    // dialogs take input.
    void RunModal();

    int Page() const { return m_page; }
    bool ActionDisabled() const { return m_actionDisabled; }
    void SetPage(int page);
    // Enables the action, "<< &Back" and "&Next >>" by the page and the state of the lines and filters.
    void UpdateWizardButtons();
    // The action button: runs the page's command with the wizard disabled meanwhile.
    void RunWizardAction();

    QToolButton* ActionButton() const { return m_action; }
    QPushButton* BackButton() const { return m_back; }
    QPushButton* NextButton() const { return m_next; }
    QPushButton* FinishButton() const { return m_finish; }
    QString PageText() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // Waits, with the wizard disabled, until the action's dialogs have closed and its work has ended.
    void WaitForAction();

    WizardActions m_actions;
    int m_page = 0;
    bool m_actionDisabled = false;
    bool m_placed = false;
    QToolButton* m_action = nullptr;
    QLabel* m_text = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_finish = nullptr;
};

// The first page's choice: 0 hot/cold filters, 1 winning filters, -1 cancel.
class CGroupFiltersChoiceDlg final : public QDialog {
    Q_OBJECT
  public:
    enum Choice : int { HotCold = 0, Winning = 1, Cancelled = -1 };
    explicit CGroupFiltersChoiceDlg(QWidget* parent = nullptr);
    int Run();
    QPushButton* HotColdButton() const { return m_hotCold; }
    QPushButton* WinningButton() const { return m_winning; }

  private:
    int m_choice = Cancelled;
    QPushButton* m_hotCold = nullptr;
    QPushButton* m_winning = nullptr;
};

}  // namespace tessor
