/*
 * Builds the modal "Hot and Cold Filters" dialog: a group with the rule text and a spin box for
 * the hot margin, and a column of rating buttons with a Cancel button. A rating button stores its
 * rating in m_choice and accepts, so Run returns that rating, or nothing when the dialog is
 * rejected. Margin can be read after Run either way.
 */
#include "ui/charts/hot_cold_dlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "stats/messages.h"
#include "ui/charts/charts_strings.h"
#include "ui/charts/title_room.h"

namespace tessor {

CHotColdDlg::CHotColdDlg(int margin, QWidget* parent) : QDialog(parent) {
    setWindowTitle(str::Tr(msg::HotColdTitle));
    MakeRoomForTitle(this);
    auto* main = new QHBoxLayout(this);
    auto* box = new QGroupBox(str::Tr(str::DefineHotFilters), this);
    auto* text = new QVBoxLayout(box);
    for (const char* line : {str::HotRule1, str::HotRule2}) text->addWidget(new QLabel(str::Tr(line), box));
    auto* last = new QHBoxLayout;
    last->addWidget(new QLabel(str::Tr(str::HotRule3), box));
    m_margin = new QSpinBox(box);
    m_margin->setRange(MinHotColdMargin, MaxHotColdMargin);
    // The stored margin is clamped into the spin box range; for example, a margin above
    // MaxHotColdMargin shows as MaxHotColdMargin.
    m_margin->setValue(std::clamp(margin, MinHotColdMargin, MaxHotColdMargin));
    last->addWidget(m_margin);
    last->addWidget(new QLabel(str::Tr(str::HotPercent), box));
    last->addStretch();
    text->addLayout(last);
    main->addWidget(box, 1);

    auto* column = new QVBoxLayout;
    const std::pair<HotColdRating, const char*> choices[] = {{HotColdRating::Hot, msg::HotFilters},
                                                             {HotColdRating::Cold, msg::ColdFilters},
                                                             {HotColdRating::Neutral, msg::NeutralFilters}};
    for (const auto& [rating, label] : choices) {
        auto* b = new QPushButton(str::Tr(label), this);
        // Buttons are filed by the rating's integer value, so m_buttons' three slots need Hot,
        // Cold and Neutral to convert to 0, 1 and 2 in some order.
        m_buttons[static_cast<int>(rating)] = b;
        column->addWidget(b);
        // The init-capture copies the structured binding, because C++17 lambdas cannot capture
        // structured bindings directly.
        connect(b, &QPushButton::clicked, this, [this, rating = rating] {
            m_choice = rating;
            accept();
        });
    }
    // The default button is whichever rating converts to 0, not the first button added to the
    // column.
    m_buttons[0]->setDefault(true);
    auto* cancel = new QPushButton(str::Tr(str::ChartCancel), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    column->addWidget(cancel);
    column->addStretch();
    main->addLayout(column);
}

std::optional<HotColdRating> CHotColdDlg::Run() {
    // Cleared so that a choice from an earlier exec cannot be returned again.
    m_choice.reset();
    if (exec() != QDialog::Accepted) return std::nullopt;
    // Only the rating buttons accept the dialog, and each sets m_choice first, so an accepted run
    // always holds a rating here.
    return m_choice;
}

int CHotColdDlg::Margin() const {
    return m_margin->value();
}

QPushButton* CHotColdDlg::RatingButton(HotColdRating rating) const {
    return m_buttons[static_cast<int>(rating)];
}

}  // namespace tessor
