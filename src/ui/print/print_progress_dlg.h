#pragma once
// The modeless dialog a print job shows: "Sending", the document name, "to '<device>' on '<port>'." and the
// page being sent; its "Cancel" stops the job before the next page. It also serves as the job's observer.

#include <QDialog>

#include "print/print_job.h"

class QLabel;
class QPushButton;

namespace tessor {

class CPrintProgressDlg final : public QDialog, public PrintObserver {
    Q_OBJECT
  public:
    CPrintProgressDlg(const QString& documentName, const QString& device, const QString& port,
                      QWidget* parent = nullptr);

    void PageStarting(const std::string& label) override;
    // Lets pending events through (the Cancel button among them); false once cancelled.
    bool KeepGoing() override;

    QLabel* PageLabel() const { return m_page; }
    QPushButton* CancelButton() const { return m_cancel; }
    bool Cancelled() const { return m_cancelled; }
    void Cancel() { m_cancelled = true; }

  protected:
    void reject() override { Cancel(); }

  private:
    QLabel* m_page = nullptr;
    QPushButton* m_cancel = nullptr;
    bool m_cancelled = false;
};

}  // namespace tessor
