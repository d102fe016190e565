#pragma once
// A titled question answered with one of a row of push buttons ("Missing Lottery Data",
// "Internet Connection").

#include <QDialog>
#include <QList>

class QPushButton;

namespace tessor {

class CButtonQuestionDlg final : public QDialog {
    Q_OBJECT
  public:
    CButtonQuestionDlg(const QString& title, const QString& text, const QStringList& buttons,
                       QWidget* parent = nullptr);
    // The index of the button pressed, -1 when the dialog was closed.
    int Run();
    const QList<QPushButton*>& Buttons() const { return m_buttons; }

  private:
    QList<QPushButton*> m_buttons;
    int m_choice = -1;
};

}  // namespace tessor
