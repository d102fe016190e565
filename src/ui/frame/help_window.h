#pragma once
// The help viewer: one HTML page per topic number, with the contents and the index.

#include <QDialog>

class QLineEdit;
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
    // A page by its name under the help folder ("filters.html#group"); the contents when it is empty.
    void ShowPageNamed(const QString& page);
    // Lists the pages that hold every word and "quoted phrase" of the query, best first, each a link.
    void Search(const QString& query);

    static QString TopicPage(int topic);
    QTextBrowser* Browser() const { return m_browser; }
    QLineEdit* SearchBox() const { return m_search; }

  private:
    void ShowPage(const QString& page);
    QTextBrowser* m_browser = nullptr;
    QLineEdit* m_search = nullptr;
};

}  // namespace tessor
