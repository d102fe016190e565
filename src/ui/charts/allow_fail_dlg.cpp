/*
 * Shows the back-test of a hot/cold rating as a list, with two spin boxes for how many of the
 * chosen categories a line may fail. The "up to" spin runs from 0 to the category count. The "and
 * at least" spin is capped at the first spin's value when the dialog is built and again whenever
 * that value changes, so it can never exceed it. Choice reads both spins once the dialog has
 * closed.
 */
#include "ui/charts/allow_fail_dlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "stats/messages.h"
#include "ui/charts/charts_strings.h"
#include "ui/charts/title_room.h"
#include "ui/charts/rows_view.h"

namespace tessor {

CAllowFailDlg::CAllowFailDlg(HotColdRating rating, const BackTest& test, int categories, FailChoice initial,
                             QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(str::Tr(msg::AllowFailTitle));
    MakeRoomForTitle(this);
    auto* main = new QVBoxLayout(this);
    m_heading = new QLabel(QString::fromStdString(BackTestHeading(rating)), this);
    main->addWidget(m_heading);
    m_rows = MakeRowsView({str::Tr(str::BackTestFailsHead), str::Tr(str::BackTestShareHead)}, this);
    std::vector<std::string> rows;
    // Each row is tab-separated text with an empty leading field, followed by the fail label and
    // its share.
    for (const BackTestRow& r : BackTestRows(test, categories))
        rows.push_back("\t" + r.label + "\t" + r.share);
    FillRows(m_rows, rows);
    m_rows->setMinimumHeight(fontMetrics().lineSpacing() * 12);
    main->addWidget(m_rows, 1);

    auto* choice = new QHBoxLayout;
    choice->addWidget(new QLabel(str::Tr(str::AcceptFailUpTo), this));
    m_upTo = new QSpinBox(this);
    // A negative category count is raised to 0, so the range stays valid.
    m_upTo->setRange(0, std::max(0, categories));
    m_upTo->setValue(initial.allowFail);
    choice->addWidget(m_upTo);
    choice->addWidget(new QLabel(str::Tr(str::AcceptAndAtLeast), this));
    m_atLeast = new QSpinBox(this);
    // This reads the first spin after its own clamp: with 4 categories and an initial allowFail of
    // 6 it holds 4. A stored minFail of 5 is then shown as 4.
    m_atLeast->setRange(0, m_upTo->value());
    m_atLeast->setValue(initial.minFail);
    choice->addWidget(m_atLeast);
    choice->addWidget(new QLabel(str::Tr(str::CategoriesFrom), this));
    choice->addWidget(new QLabel(QString::number(categories), this));
    choice->addStretch();
    main->addLayout(choice);
    // "and at least" runs up to the first value.
    connect(m_upTo, &QSpinBox::valueChanged, this, [this](int v) { m_atLeast->setMaximum(v); });

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(str::Tr(str::ChartOk), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(str::Tr(str::ChartCancel), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    main->addWidget(buttons);
}

FailChoice CAllowFailDlg::Choice() const {
    // Returned in the order allowFail, minFail, which the caller copies into the config.
    return {m_upTo->value(), m_atLeast->value()};
}

}  // namespace tessor
