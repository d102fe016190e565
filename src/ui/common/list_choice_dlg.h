#pragma once
// A list to pick one entry from, with OK (or another word for it) and Cancel: "Select Filter Set" for
// loading and deleting sets, and "Open Filter File".

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace tessor {

class CListChoiceDlg final : public QDialog {
    Q_OBJECT
  public:
    // The first entry is preselected; okText replaces "OK" when given.
    CListChoiceDlg(const QString& title, const QString& label, const QStringList& entries,
                   const QString& okText = {}, QWidget* parent = nullptr);

    // The entry chosen, or -1 for Cancel.
    int Run();

    QListWidget* List() const { return m_list; }
    QPushButton* OkButton() const { return m_ok; }

  private:
    QListWidget* m_list = nullptr;
    QPushButton* m_ok = nullptr;
};

}  // namespace tessor
