/*
 * Maps page units of 0.1 mm to device pixels by each axis's logical dpi, builds the three print
 * fonts once for that resolution, and draws through one QPainter. BeginDocument opens the painter;
 * EndDocument, AbortDocument or the destructor closes it. Text and FillRect draw between BeginPage
 * calls, and only the second and later BeginPage move the device to a new page.
 */
#include "platform/qt_print_canvas.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPagedPaintDevice>

#include <cmath>

namespace tessor {

namespace {

QString ToQString(std::string_view text) {
    // fromUtf8 turns each invalid byte into U+FFFD; any such character makes the whole text be
    // read again as Latin-1.
    const QString utf8 = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Names from lottery files are single-byte text; a byte that is not UTF-8 is read as Latin-1.
    if (!utf8.contains(QChar::ReplacementCharacter)) return utf8;
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A font whose line (ascent + descent) is `tenthsMm` high on a device of `dpi` dots per inch.
QFont MakeFont(const QString& family, int tenthsMm, int weight, QPaintDevice* device, double dpi) {
    QFont font(family);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setWeight(static_cast<QFont::Weight>(weight));
    // 254 tenths of a millimetre to the inch: 42 tenths at 600 dpi gives 42 × 600 / 254 ≈ 99.2
    // pixels.
    const double target = tenthsMm * dpi / 254.0;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(target))));
    const double height = QFontMetricsF(font, device).height();
    // A pixel size sets the em, not the line, so the size is scaled by target over the measured
    // height: if size 99 measures 113 pixels high, 99.2 × 99.2 / 113 gives 87.
    if (height > 0) font.setPixelSize(std::max(1, static_cast<int>(std::lround(target * target / height))));
    return font;
}

}  // namespace

QString QtPrintCanvas::FontFamily() {
    const QStringList families = QFontDatabase::families();
    for (const char* name : {"Liberation Mono", "DejaVu Sans Mono"})
        if (families.contains(QLatin1String(name))) return QLatin1String(name);
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

// Dpi of at least 1 keeps every unit conversion from dividing by zero.
QtPrintCanvas::QtPrintCanvas(QPagedPaintDevice* device, DeviceHooks hooks)
    : m_device(device),
      m_hooks(std::move(hooks)),
      m_dpiX(std::max(1, device->logicalDpiX())),
      m_dpiY(std::max(1, device->logicalDpiY())) {
    const QString family = FontFamily();
    m_fonts[static_cast<int>(PrintFont::Normal)] = MakeFont(family, 42, 400, device, m_dpiY);
    m_fonts[static_cast<int>(PrintFont::Bold)] = MakeFont(family, 42, 700, device, m_dpiY);
    m_fonts[static_cast<int>(PrintFont::SmallBold)] = MakeFont(family, 36, 700, device, m_dpiY);
}

QtPrintCanvas::~QtPrintCanvas() {
    if (m_painter.isActive()) m_painter.end();
}

const QFont& QtPrintCanvas::Font(PrintFont font) const {
    return m_fonts[static_cast<int>(font)];
}

int QtPrintCanvas::ToUnitsX(double pixels) const {
    return static_cast<int>(std::lround(pixels * 254.0 / m_dpiX));
}

int QtPrintCanvas::ToUnitsY(double pixels) const {
    return static_cast<int>(std::lround(pixels * 254.0 / m_dpiY));
}

PageSize QtPrintCanvas::Page() const {
    // Truncated, so that nothing laid out up to the edge falls off it.
    return {static_cast<int>(m_device->width() * 254.0 / m_dpiX),
            static_cast<int>(m_device->height() * 254.0 / m_dpiY)};
}

int QtPrintCanvas::TextHeight(PrintFont font) const {
    return ToUnitsY(QFontMetricsF(Font(font), m_device).height());
}

int QtPrintCanvas::TextWidth(PrintFont font, std::string_view text) const {
    return ToUnitsX(QFontMetricsF(Font(font), m_device).horizontalAdvance(ToQString(text)));
}

bool QtPrintCanvas::BeginDocument(const std::string& name) {
    if (m_hooks.setDocumentName) m_hooks.setDocumentName(ToQString(name));
    // Reset so that a second document on the same canvas does not begin with a new page.
    m_pagesBegun = 0;
    return m_painter.begin(m_device);
}

void QtPrintCanvas::BeginPage() {
    // The first page is the one begin() opened.
    if (m_pagesBegun++ > 0) m_device->newPage();
}

void QtPrintCanvas::EndDocument() {
    if (m_painter.isActive()) m_painter.end();
}

void QtPrintCanvas::AbortDocument() {
    // The owner's hook runs first, then the painter is ended if still active.
    if (m_hooks.abort) m_hooks.abort();
    if (m_painter.isActive()) m_painter.end();
}

void QtPrintCanvas::Text(int x, int down, std::string_view text, PrintFont font, TextAlign align) {
    const QFont& f = Font(font);
    const QFontMetricsF metrics(f, m_device);
    const QString s = ToQString(text);
    double left = ToPixelsX(x);
    // Right alignment ends the text at x by moving its start left by its advance.
    if (align == TextAlign::Right) left -= metrics.horizontalAdvance(s);
    m_painter.setFont(f);
    m_painter.setPen(Qt::black);
    // drawText places the baseline, so adding the ascent makes `down` the top of the text line.
    m_painter.drawText(QPointF(left, ToPixelsY(down) + metrics.ascent()), s);
}

QRectF QtPrintCanvas::ToDevice(int x0, int down0, int x1, int down1) const {
    // min and max let the corners come in any order.
    return QRectF(QPointF(ToPixelsX(std::min(x0, x1)), ToPixelsY(std::min(down0, down1))),
                  QPointF(ToPixelsX(std::max(x0, x1)), ToPixelsY(std::max(down0, down1))));
}

void QtPrintCanvas::FillRect(int x0, int down0, int x1, int down1) {
    m_painter.fillRect(ToDevice(x0, down0, x1, down1), Qt::black);
}

}  // namespace tessor
