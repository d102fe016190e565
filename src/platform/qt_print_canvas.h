#pragma once
// The print canvas on a QPainter over a paged device: a QPrinter (a CUPS printer, a PDF file, the print
// preview) or a QPdfWriter. Page units of 0.1 mm become device pixels at the device's resolution, and the
// three print fonts are made for that resolution, sized in millimetres.

#include <QFont>
#include <QPainter>

#include <functional>

#include "print/print_canvas.h"

class QPagedPaintDevice;

namespace tessor {

class QtPrintCanvas final : public PrintCanvas {
  public:
    // What only the device's owner can do: name the document, and abort it (a QPrinter drops the job).
    struct DeviceHooks {
        std::function<void(const QString&)> setDocumentName;
        std::function<void()> abort;
    };

    explicit QtPrintCanvas(QPagedPaintDevice* device, DeviceHooks hooks = {});
    ~QtPrintCanvas() override;

    PageSize Page() const override;
    int TextHeight(PrintFont font) const override;
    int TextWidth(PrintFont font, std::string_view text) const override;
    bool BeginDocument(const std::string& name) override;
    void BeginPage() override;
    void EndPage() override {}
    void EndDocument() override;
    void AbortDocument() override;
    void Text(int x, int down, std::string_view text, PrintFont font, TextAlign align) override;
    void FillRect(int x0, int down0, int x1, int down1) override;

    // The fixed-pitch family the print fonts use: "Liberation Mono" (the metrics of Courier New), else
    // "DejaVu Sans Mono", else the system's fixed font.
    static QString FontFamily();
    const QFont& Font(PrintFont font) const;
    // Page units (0.1 mm from the printable area's top left corner) as device pixels.
    QRectF ToDevice(int x0, int down0, int x1, int down1) const;
    double DpiX() const { return m_dpiX; }
    QPainter& Painter() { return m_painter; }

  private:
    double ToPixelsX(int units) const { return units * m_dpiX / 254.0; }
    double ToPixelsY(int units) const { return units * m_dpiY / 254.0; }
    int ToUnitsX(double pixels) const;
    int ToUnitsY(double pixels) const;

    QPagedPaintDevice* m_device;
    DeviceHooks m_hooks;
    QPainter m_painter;
    double m_dpiX, m_dpiY;
    QFont m_fonts[3];
    int m_pagesBegun = 0;
};

}  // namespace tessor
