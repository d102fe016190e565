#pragma once
// The help viewer: one HTML page per topic number, with the contents and the index.

#include <QDialog>

class QTextBrowser;

namespace tessor {

class CHelpWindow final : public QDialog {
    Q_OBJECT
  public:
    explicit CHelpWindow(QWidget* parent = nullptr);

    // The page of a topic number; the contents when there is no such page.
    void ShowTopic(int topic);
    void ShowContents();
    void ShowIndex();

    static QString TopicPage(int topic);
    QTextBrowser* Browser() const { return m_browser; }

  private:
    void ShowPage(const QString& page);
    QTextBrowser* m_browser = nullptr;
};

}  // namespace tessor
