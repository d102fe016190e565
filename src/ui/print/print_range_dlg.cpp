/*
 * Asks which pages or coupons of a job to print, out of a total counted beforehand, with the field
 * starting at "1". Print reads the field through ParsePageRange against the total, Print All uses
 * 1..total, and Preview reads the field too. The actual work goes to the print, preview and setup
 * callbacks that the owner assigns, so a button whose callback is empty does nothing. Text that
 * does not parse gives a warning through the prompt, stating the total, and puts the focus back in
 * the field.
 */
#include "ui/print/print_range_dlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <fmt/printf.h>

#include "lottery/ports.h"
#include "print/messages.h"
#include "ui/common/strings.h"
#include "ui/print/print_strings.h"

namespace tessor {

CPrintRangeDlg::CPrintRangeDlg(Kind kind, std::int64_t total, Prompt& prompt, QWidget* parent)
    : QDialog(parent), m_prompt(prompt), m_total(total) {
    const bool coupons = kind == Kind::Coupons;
    setWindowTitle(str::Tr(coupons ? str::PrintingCouponsTitle : str::PrintingLinesTitle));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(str::Format(coupons ? str::TotalCoupons : str::TotalPages, total), this));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(str::Tr(coupons ? str::PrintCouponsLabel : str::PrintPagesLabel), this));
    m_field = new QLineEdit(QStringLiteral("1"), this);
    m_field->setObjectName(QStringLiteral("rangeField"));
    row->addWidget(m_field, 1);
    layout->addLayout(row);
    const char* const couponHelp[] = {str::CouponHelp1, str::CouponHelp2, str::CouponHelp3};
    const char* const pageHelp[] = {str::PageHelp1, str::PageHelp2, str::PageHelp3};
    // Three help lines are shown, chosen by kind.
    for (const char* text : coupons ? couponHelp : pageHelp)
        layout->addWidget(new QLabel(str::Tr(text), this));

    auto* buttons = new QHBoxLayout;
    auto add = [&](const char* text, auto slot) {
        auto* b = new QPushButton(str::Tr(text), this);
        // The untranslated text id is kept as a property, so Button finds a button whatever
        // language its label is in.
        b->setProperty("textId", QString::fromLatin1(text));
        // With auto-default off everywhere, Enter in the field triggers only Print, the single
        // default, and never whichever button last had focus.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
        return b;
    };
    add(str::PrintButtonText, [this] { PrintRange(false); })->setDefault(true);
    add(str::PrintAllButton, [this] { PrintRange(true); });
    add(str::PreviewButton, [this] { PreviewRange(); });
    if (coupons)
        add(str::SetupButton, [this] {
            if (setup) setup();
        });
    add(str::CloseButton, [this] { reject(); });
    layout->addLayout(buttons);
    m_field->selectAll();
}

QPushButton* CPrintRangeDlg::Button(const char* text) const {
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->property("textId").toString() == QLatin1String(text)) return b;
    return nullptr;
}

std::optional<PageRange> CPrintRangeDlg::ReadField() {
    const auto range = ParsePageRange(m_field->text().toStdString(), m_total);
    if (!range) {
        m_prompt.Tell(fmt::sprintf(msg::RangeError, m_total), Icon::Warning);
        m_field->setFocus();
        m_field->selectAll();
    }
    return range;
}

void CPrintRangeDlg::PrintRange(bool all) {
    // Print All bypasses the field and its check, taking every page from 1 to the total.
    std::optional<PageRange> range = all ? std::optional<PageRange>(PageRange{1, m_total}) : ReadField();
    if (range) PrintPages(*range);
}

void CPrintRangeDlg::PrintPages(const PageRange& range) {
    if (!print) return;
    // Only a finished job moves the field on: a cancelled or failed one leaves it for another go.
    if (print(range) != PrintOutcome::Printed) return;
    // The field is set to the number NextFieldNumber derives from the printed range and the total,
    // then selected so typing replaces it.
    m_field->setText(QString::number(NextFieldNumber(range, m_total)));
    m_field->setFocus();
    m_field->selectAll();
}

void CPrintRangeDlg::PreviewRange() {
    // If the field does not parse, nothing is previewed; ReadField has already shown the warning.
    if (const auto range = ReadField(); range && preview) preview(*range);
}

}  // namespace tessor
