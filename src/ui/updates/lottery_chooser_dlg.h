#pragma once
// "Open Lottery": the user picks one lottery from a list of names.

#include <QDialog>

class QListWidget;

namespace tessor {

class CLotteryChooserDlg final : public QDialog {
    Q_OBJECT
  public:
    CLotteryChooserDlg(const QStringList& names, int preselected, QWidget* parent = nullptr);
    // The index chosen, or -1 when cancelled.
    int Run();
    QListWidget* List() const { return m_list; }

  private:
    QListWidget* m_list = nullptr;
};

}  // namespace tessor
