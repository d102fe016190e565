/*
 * Builds a fixed-size dialog from a history filter's flag array. After the dialog closes, callers
 * read the choices back through OnlyAccept and TickedCounts. The constructor sets the starting
 * mode radio button from flags[1] and makes one check box per match count 2..6 from flags[2..6].
 * Each box is kept in m_counts at index n-2, which is where CountBox(n) looks. Counts above
 * numbersDrawn are shown unticked and disabled, and drawsInUse is only displayed as a number.
 */
#include "ui/filters/history_filter_dlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/filters/filters_strings.h"

namespace tessor {

CHistoryFilterDlg::CHistoryFilterDlg(const std::array<std::int32_t, 7>& flags, int drawsInUse,
                                     int numbersDrawn, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(str::Tr(str::HistoryFilterTitle));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_reject = new QRadioButton(str::Tr(str::Reject), this);
    m_onlyAccept = new QRadioButton(str::Tr(str::OnlyAccept), this);
    (flags[1] ? m_onlyAccept : m_reject)->setChecked(true);
    auto* modes = new QVBoxLayout;
    modes->addWidget(m_reject);
    modes->addWidget(m_onlyAccept);

    auto* counts = new QHBoxLayout;
    counts->addWidget(new QLabel(str::Tr(str::LinesWhichMatch), this));
    // The loop always makes five boxes, so every slot of m_counts is filled even for a 5-number
    // lottery. Count 6 gets an "or" label placed before it.
    for (int n = 2; n <= 6; ++n) {
        if (n == 6) counts->addWidget(new QLabel(str::Tr(str::Or), this));
        auto* box = new QCheckBox(QString::number(n), this);
        // A stored flag counts only up to numbersDrawn. For example, with numbersDrawn 5 and
        // flags[6] set, box 6 still starts unticked and disabled.
        box->setChecked(flags[std::size_t(n)] != 0 && n <= numbersDrawn);
        box->setEnabled(n <= numbersDrawn);
        m_counts[std::size_t(n - 2)] = box;
        counts->addWidget(box);
    }
    counts->addStretch(1);

    m_draws = new QLabel(QString::number(drawsInUse), this);
    auto* draws = new QHBoxLayout;
    draws->addWidget(new QLabel(str::Tr(str::NumbersInThe), this));
    draws->addWidget(m_draws);
    draws->addWidget(new QLabel(str::Tr(str::CurrentlySelectedDraws), this));
    draws->addStretch(1);

    auto* text = new QVBoxLayout;
    text->addLayout(counts);
    text->addLayout(draws);
    auto* top = new QHBoxLayout;
    top->addLayout(modes);
    top->addSpacing(8);
    top->addLayout(text);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(str::Tr(str::OK));
    buttons->button(QDialogButtonBox::Cancel)->setText(str::Tr(str::Cancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(6);
    layout->addWidget(buttons);
    // The dialog takes its layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The two radio buttons share this dialog as parent and are auto-exclusive, so false here means
// Reject is checked.
bool CHistoryFilterDlg::OnlyAccept() const {
    return m_onlyAccept->isChecked();
}

// Walks counts 2..6 in order, so the result is ascending. For example, boxes 3 and 5 ticked give
// {3, 5}, and nothing ticked gives an empty vector.
std::vector<int> CHistoryFilterDlg::TickedCounts() const {
    std::vector<int> ticked;
    for (int n = 2; n <= 6; ++n)
        if (CountBox(n)->isChecked()) ticked.push_back(n);
    return ticked;
}

}  // namespace tessor
