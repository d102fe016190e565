#pragma once
// "Advanced Build Options": shown by the Build command when advanced options are enabled. It closes with
// the build mode to run: 1 for "&Normal Build", 7 for "&List Lines which Fail Filters", 2 for "&Cancel".
// The three ways of combining a new list with the lines in memory are shown but not offered.

#include <QDialog>

#include <functional>

class QPushButton;

namespace tessor {

class CAdvancedBuildDlg final : public QDialog {
    Q_OBJECT
  public:
    enum Choice { Normal = 1, Cancelled = 2, ListFailing = 7 };

    explicit CAdvancedBuildDlg(QWidget* parent = nullptr);
    // The mode chosen (Cancelled when the dialog was closed).
    int Run();
    void SetHelp(std::function<void()> help) { m_help = std::move(help); }

    QPushButton* NormalButton() const { return m_normal; }
    QPushButton* ListFailingButton() const { return m_failing; }
    QPushButton* CancelButton() const { return m_cancel; }
    QPushButton* CombineButton(int i) const { return m_combine[i]; }

  private:
    QPushButton* m_normal = nullptr;
    QPushButton* m_failing = nullptr;
    QPushButton* m_combine[3] = {};
    QPushButton* m_cancel = nullptr;
    std::function<void()> m_help;
};

}  // namespace tessor
