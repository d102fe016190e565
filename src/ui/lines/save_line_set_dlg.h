#pragma once
// "Save Line Set": the title of the set and whether it is a new set or replaces the current one. OK with an
// empty title keeps the dialog open.

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tessor {

class CSaveLineSetDlg final : public QDialog {
    Q_OBJECT
  public:
    // title: the edit's text; updateEnabled/updateSelected: the state of "&Update current set".
    CSaveLineSetDlg(const QString& title, bool updateEnabled, bool updateSelected, QWidget* parent = nullptr);

    QString Title() const;
    bool Update() const;
    QLineEdit* TitleEdit() const { return m_title; }
    QRadioButton* NewOption() const { return m_new; }
    QRadioButton* UpdateOption() const { return m_update; }
    QPushButton* OkButton() const { return m_ok; }

    void accept() override;

  private:
    QLineEdit* m_title = nullptr;
    QRadioButton* m_new = nullptr;
    QRadioButton* m_update = nullptr;
    QPushButton* m_ok = nullptr;
};

}  // namespace tessor
