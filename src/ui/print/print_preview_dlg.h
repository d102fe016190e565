#pragma once
// The pages a print would put on paper, drawn for the chosen printer's page by Qt's print preview: page
// navigation with the page count, zoom and fit, one, facing or all pages, portrait or landscape for the
// documents that may take either, and "&Print" to go on to the printer. It opens sized to its screen.

#include <QDialog>

#include <functional>

class QAction;
class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QSpinBox;

namespace tessor {

struct PreviewRequest {
    QString documentName;
    // Draws the document on the printer the preview hands it.
    std::function<void(QPrinter*)> paint;
    bool offerPrint = true;        // "&Print" goes on to the printer
    bool orientationFree = false;  // coupons and the chart may be turned; listings are portrait only
    int firstPage = 1;             // the page shown first
};

class CPrintPreviewDlg final : public QDialog {
    Q_OBJECT
  public:
    CPrintPreviewDlg(QPrinter* printer, PreviewRequest request, QWidget* parent = nullptr);

    QPrintPreviewWidget* Preview() const { return m_preview; }
    int PageCount() const;
    int CurrentPage() const;
    // The tool bar's actions by their text id (str::PreviewLastPage, ...), null when not offered.
    QAction* Action(const char* textId) const;

  private:
    void Refresh();

    QPrintPreviewWidget* m_preview = nullptr;
    QSpinBox* m_page = nullptr;
    QLabel* m_pageCount = nullptr;
    QLabel* m_zoom = nullptr;
    int m_firstPage = 1;
    bool m_shown = false;
};

}  // namespace tessor
