#pragma once
// The guided tour: a few pages that introduce the program, read one after another.

#include <QDialog>

class QPushButton;
class QTextBrowser;

namespace tessor {

class CGuidedTourDlg final : public QDialog {
    Q_OBJECT
  public:
    explicit CGuidedTourDlg(QWidget* parent = nullptr);
    int PageCount() const { return m_pages; }
    int Page() const { return m_page; }
    void ShowPage(int page);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QTextBrowser* m_browser = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_next = nullptr;
    int m_pages = 0;
    int m_page = 0;
};

}  // namespace tessor
