#include "ui/common/hint_band.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

#include "ui/common/strings.h"

namespace tessor {

namespace {

// The texts keep a few pixels from the band's coloured edges.
constexpr int SideMargin = 6;

// Only the interface thread opens dialogs, so a plain pointer is enough.
const WizardHints* g_offered = nullptr;

template <typename F>
void ForEachHint(const WizardHints& hints, F&& f) {
    for (const WizardHint& hint : hints.entries) {
        if (!hint.text) break;
        f(hint);
    }
}

}  // namespace

CHintBand::CHintBand(const WizardHints* hints, QWidget* parent) : QWidget(parent), m_hints(hints) {
    setObjectName(QStringLiteral("hintBand"));
    setFixedHeight(BandHeight(m_hints, LineHeight()));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Without hints the band is out of the layout altogether, spacing included.
    setVisible(m_hints != nullptr);
}

int CHintBand::BandHeight(const WizardHints* hints, int lineHeight) {
    return hints ? (hints->rows + 1) * lineHeight : 0;
}

QPoint CHintBand::HintOrigin(const WizardHints& hints, const WizardHint& hint, int bandWidth,
                             int lineHeight) {
    const int columns = std::max(1, hints.columns);
    return {hint.column * (bandWidth / columns), lineHeight / 2 + hint.row * lineHeight};
}

int CHintBand::LineHeight() const {
    return fontMetrics().height();
}

QRect CHintBand::HintRect(const WizardHint& hint) const {
    if (!m_hints) return {};
    const int bandWidth = width() - 2 * SideMargin;
    const QPoint origin = HintOrigin(*m_hints, hint, bandWidth, LineHeight());
    return {origin + QPoint(SideMargin, 0), QSize(bandWidth / std::max(1, m_hints->columns), LineHeight())};
}

QSize CHintBand::sizeHint() const {
    return minimumSizeHint();
}

QSize CHintBand::minimumSizeHint() const {
    if (!m_hints) return {0, 0};
    // Every column as wide as the widest hint of all, with a gap, so no text runs into the next.
    const QFontMetrics fm = fontMetrics();
    int widest = 0;
    ForEachHint(*m_hints, [&](const WizardHint& hint) {
        widest = std::max(widest, fm.horizontalAdvance(str::Tr(hint.text)));
    });
    const int columns = std::max(1, m_hints->columns);
    return {columns * (widest + 2 * SideMargin) + 2 * SideMargin, BandHeight(m_hints, LineHeight())};
}

void CHintBand::paintEvent(QPaintEvent*) {
    if (!m_hints) return;
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::ToolTipBase));
    painter.setPen(palette().color(QPalette::ToolTipText));
    ForEachHint(*m_hints, [&](const WizardHint& hint) {
        painter.drawText(HintRect(hint), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         str::Tr(hint.text));
    });
}

OfferWizardHints::OfferWizardHints(const WizardHints& hints) : m_previous(g_offered) {
    g_offered = &hints;
}

OfferWizardHints::~OfferWizardHints() {
    g_offered = m_previous;
}

const WizardHints* OfferedWizardHints(HintTarget target) {
    return g_offered && g_offered->target == target ? g_offered : nullptr;
}

}  // namespace tessor
