#pragma once
// "Save Filter Set": the title (at most 50 characters) and whether it is a new set or the current set
// updated.

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace tessor {

class CSaveFilterSetDlg final : public QDialog {
    Q_OBJECT
  public:
    CSaveFilterSetDlg(const QString& title, bool update, QWidget* parent = nullptr);

    QString Title() const;
    bool Update() const;

    QLineEdit* TitleEdit() const { return m_title; }
    QRadioButton* NewButton() const { return m_new; }
    QRadioButton* UpdateButton() const { return m_update; }

  private:
    QLineEdit* m_title = nullptr;
    QRadioButton* m_new = nullptr;
    QRadioButton* m_update = nullptr;
};

}  // namespace tessor
