#pragma once
// "Download Complete": the draws added per lottery and in all.

#include <QDialog>

class QTreeWidget;

namespace tessor {

struct UpdateResults;

class CDownloadCompleteDlg final : public QDialog {
    Q_OBJECT
  public:
    CDownloadCompleteDlg(const UpdateResults& results, QWidget* parent = nullptr);
    QTreeWidget* List() const { return m_list; }

  private:
    QTreeWidget* m_list = nullptr;
};

}  // namespace tessor
