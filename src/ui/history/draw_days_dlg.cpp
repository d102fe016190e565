/*
 * Lets the user choose whether every draw is played or only the draws on certain week days. The
 * choice is kept as a bit mask with bit 0 for Sunday. The constructor ticks a day box for each set
 * bit and turns on the matching radio button. The day boxes are enabled only while "selected" is
 * chosen, and DrawDays turns the ticked boxes back into a mask.
 */
#include "ui/history/draw_days_dlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/history/history_strings.h"

namespace tessor {

CDrawDaysDlg::CDrawDaysDlg(int drawDays, QWidget* parent) : QDialog(parent) {
    setWindowTitle(str::Tr(str::DrawDaysTitle));
    auto* layout = new QVBoxLayout(this);
    m_all = new QRadioButton(str::Tr(str::PlayAllDraws), this);
    m_selected = new QRadioButton(str::Tr(str::PlaySelectedDraws), this);
    layout->addWidget(m_all);
    layout->addWidget(m_selected);
    const char* names[7] = {str::Sunday,   str::Monday, str::Tuesday, str::Wednesday,
                            str::Thursday, str::Friday, str::Saturday};
    for (int d = 0; d < 7; ++d) {
        m_days[d] = new QCheckBox(str::Tr(names[d]), this);
        // Bit d of the mask ticks the box for day d. For example, 34 (binary 100010) ticks Monday
        // and Friday.
        m_days[d]->setChecked((drawDays >> d & 1) != 0);
        auto* row = new QHBoxLayout;
        row->addSpacing(24);
        row->addWidget(m_days[d]);
        layout->addLayout(row);
    }
    (drawDays == 0 ? m_all : m_selected)->setChecked(true);
    // The lambda runs once now to set the starting state, and again every time the "selected"
    // button is toggled.
    const auto update = [this] {
        for (auto* d : m_days) d->setEnabled(m_selected->isChecked());
    };
    connect(m_selected, &QRadioButton::toggled, this, update);
    update();
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);
}

int CDrawDaysDlg::DrawDays() const {
    // When "every draw" is chosen, the result is 0 whatever boxes are still ticked.
    if (m_all->isChecked()) return 0;
    int days = 0;
    for (int d = 0; d < 7; ++d)
        if (m_days[d]->isChecked()) days |= 1 << d;
    return days;
}

}  // namespace tessor
