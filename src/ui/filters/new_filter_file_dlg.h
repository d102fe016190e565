#pragma once
// "New Filter File": the name of the new file, to which ".f" and the lottery's highest number are added.

#include <QDialog>

class QLineEdit;

namespace tessor {

class CNewFilterFileDlg final : public QDialog {
    Q_OBJECT
  public:
    explicit CNewFilterFileDlg(QWidget* parent = nullptr);
    QString Name() const;
    QLineEdit* NameEdit() const { return m_name; }

  private:
    QLineEdit* m_name = nullptr;
};

}  // namespace tessor
