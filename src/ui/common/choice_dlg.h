#pragma once
// A question answered by one of several options (radio buttons) and OK, such as "Duplicate Date".

#include <QDialog>
#include <QList>

class QRadioButton;

namespace tessor {

class CChoiceDlg final : public QDialog {
    Q_OBJECT
  public:
    CChoiceDlg(const QString& title, const QString& text, const QStringList& options, int preselected,
               QWidget* parent = nullptr);
    // The index of the option chosen, or -1 when the dialog was closed.
    int Run();
    const QList<QRadioButton*>& Options() const { return m_options; }

  private:
    QList<QRadioButton*> m_options;
};

}  // namespace tessor
