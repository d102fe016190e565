// tessor-cli-pdf.so: the PDF writer that `tessor-cli print --pdf` loads at run time (see
// cli/ports/pdf_module.h). It puts the windowed program's print canvas on a QPdfWriter, running a GUI
// application on the offscreen platform when no display is asked for, since fonts need one.

#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <memory>

#include "cli/ports/pdf_module.h"
#include "platform/qt_print_canvas.h"

namespace tessor {
namespace {

// Makes a QGuiApplication only when none exists yet. Otherwise it returns null, so the canvas
// neither owns nor later deletes the running application. The offscreen platform is chosen only
// when the user set none.
std::unique_ptr<QGuiApplication> StartGui() {
    if (QGuiApplication::instance()) return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps references to argc and argv for its whole life, so both are static
    // rather than locals.
    static int argc = 1;
    static char name[] = "tessor-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

class PdfCanvas final : public PrintCanvas {
  public:
    // Members are built in declaration order: the application first, because the writer and the
    // canvas need it. Prepared sets the title and page layout on the writer before the canvas is
    // built on it.
    PdfCanvas(const char* file, const char* title, bool landscape)
        : m_app(StartGui()), m_writer(QString::fromUtf8(file)), m_canvas(Prepared(m_writer, title, landscape)) {}

    PageSize Page() const override { return m_canvas.Page(); }
    int TextHeight(PrintFont font) const override { return m_canvas.TextHeight(font); }
    int TextWidth(PrintFont font, std::string_view text) const override { return m_canvas.TextWidth(font, text); }
    bool BeginDocument(const std::string& name) override { return m_canvas.BeginDocument(name); }
    void BeginPage() override { m_canvas.BeginPage(); }
    void EndPage() override { m_canvas.EndPage(); }
    void EndDocument() override { m_canvas.EndDocument(); }
    void AbortDocument() override { m_canvas.AbortDocument(); }
    void Text(int x, int down, std::string_view text, PrintFont font, TextAlign align) override {
        m_canvas.Text(x, down, text, font, align);
    }
    void FillRect(int x0, int down0, int x1, int down1) override { m_canvas.FillRect(x0, down0, x1, down1); }

  private:
    // Sets A4 with zero margins in millimetres, portrait or landscape. It returns the writer so
    // the setup can run inside the member initialiser list.
    static QPdfWriter* Prepared(QPdfWriter& writer, const char* title, bool landscape) {
        writer.setCreator(QStringLiteral("Tessor"));
        writer.setTitle(QString::fromUtf8(title));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                         landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        return &writer;
    }

    // Null when an application was already running; that one then serves the writer and canvas.
    std::unique_ptr<QGuiApplication> m_app;  // first made, last gone
    QPdfWriter m_writer;
    QtPrintCanvas m_canvas;
};

}  // namespace
}  // namespace tessor

extern "C" __attribute__((visibility("default"))) const char* TessorPdfInterface() {
    return tessor::PdfModuleInterface;
}

extern "C" __attribute__((visibility("default"))) tessor::PrintCanvas* TessorOpenPdfCanvas(const char* file,
                                                                                          const char* title,
                                                                                          int landscape) {
    // Any non-zero landscape asks for landscape pages. The caller owns the canvas and hands it
    // back to TessorClosePdfCanvas.
    return new tessor::PdfCanvas(file, title, landscape != 0);
}

// Deletes through the PrintCanvas pointer, so the canvas is made and destroyed inside this module.
extern "C" __attribute__((visibility("default"))) void TessorClosePdfCanvas(tessor::PrintCanvas* canvas) {
    delete canvas;
}
