#pragma once
// The pages a print would put on paper, drawn for the chosen printer's page, with "&Print" to go on to
// the printer and "Close" to leave it.

#include <QDialog>

#include <functional>

class QPrinter;
class QPrintPreviewWidget;

namespace tessor {

class CPrintPreviewDlg final : public QDialog {
    Q_OBJECT
  public:
    // paint draws the document on the printer the preview hands it; offerPrint adds "&Print".
    CPrintPreviewDlg(QPrinter* printer, const QString& documentName, std::function<void(QPrinter*)> paint,
                     bool offerPrint, QWidget* parent = nullptr);
    QPrintPreviewWidget* Preview() const { return m_preview; }

  private:
    QPrintPreviewWidget* m_preview = nullptr;
};

}  // namespace tessor
