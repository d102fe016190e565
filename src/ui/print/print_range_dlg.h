#pragma once
// "Printing Coupons" and "Printing Lines": the total, the "Print:" field for a single number or a range,
// "&Print", "Print &All", "Print Pre&view" (and "&Setup" for coupons). The dialog stays open after a print
// so that further ranges can be printed; after one it shows the next number, selected.

#include <QDialog>

#include <cstdint>
#include <functional>

#include "print/page_range.h"
#include "print/print_job.h"

class QLineEdit;
class QPushButton;

namespace tessor {

class Prompt;

class CPrintRangeDlg final : public QDialog {
    Q_OBJECT
  public:
    enum class Kind { Coupons, Lines };
    CPrintRangeDlg(Kind kind, std::int64_t total, Prompt& prompt, QWidget* parent = nullptr);

    // What the buttons do; print returns how the job ended.
    std::function<PrintOutcome(const PageRange&)> print;
    std::function<void(const PageRange&)> preview;
    std::function<void()> setup;

    QLineEdit* Field() const { return m_field; }
    QPushButton* Button(const char* text) const;

    // "&Print" (all = false) or "Print &All" (true).
    void PrintRange(bool all);
    // Prints pages first..last (as "&Print" from the preview does); a finished job moves the field on.
    void PrintPages(const PageRange& range);
    void PreviewRange();

  private:
    std::optional<PageRange> ReadField();

    Prompt& m_prompt;
    std::int64_t m_total;
    QLineEdit* m_field = nullptr;
};

}  // namespace tessor
