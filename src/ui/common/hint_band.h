#pragma once
// A band of short hints above or below a dialog, in the tool-tip colours. The quick start wizard hands a
// hint table to the dialog one of its pages opens, for as long as that dialog is open; a dialog opened any
// other way gets none and its band takes no room.

#include <QWidget>

namespace tessor {

// The dialogs a hint table is written for.
enum class HintTarget { WinningFilterSets, NumberSetEditor };

struct WizardHint {
    int column = 0;
    int row = 0;
    const char* text = nullptr;  // untranslated; the table ends at the first entry without text
};

struct WizardHints {
    static constexpr int MaxEntries = 10;
    HintTarget target = HintTarget::WinningFilterSets;
    int columns = 1;
    int rows = 0;
    WizardHint entries[MaxEntries + 1] = {};
};

class CHintBand final : public QWidget {
    Q_OBJECT
  public:
    // `hints` may be null; a table must outlive the band (the tables are static).
    explicit CHintBand(const WizardHints* hints, QWidget* parent = nullptr);

    const WizardHints* Hints() const { return m_hints; }
    // (rows + 1) text lines with a table, nothing without one.
    static int BandHeight(const WizardHints* hints, int lineHeight);
    // Where a hint's text line starts inside the band: x = its column's share of the width, y = half a
    // line down plus one line per row.
    static QPoint HintOrigin(const WizardHints& hints, const WizardHint& hint, int bandWidth, int lineHeight);
    // The hints' rectangles as this band draws them, in its own coordinates.
    QRect HintRect(const WizardHint& hint) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int LineHeight() const;

    const WizardHints* m_hints;
};

// While one of these lives, the dialog `hints` is written for takes the table when it is made. The
// wizard offers a table for the time one of its actions runs.
class OfferWizardHints {
  public:
    explicit OfferWizardHints(const WizardHints& hints);
    ~OfferWizardHints();
    OfferWizardHints(const OfferWizardHints&) = delete;
    OfferWizardHints& operator=(const OfferWizardHints&) = delete;

  private:
    const WizardHints* m_previous;
};

// The table on offer for `target`, or null.
const WizardHints* OfferedWizardHints(HintTarget target);

}  // namespace tessor
