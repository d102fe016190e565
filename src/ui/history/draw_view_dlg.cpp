/*
 * Shows one stored draw read-only, using the same labels as the editor. The fields come from the
 * lottery definition: the draw number only with several daily draws, five or six numbers, up to
 * two bonus balls, the paid tiers, and always the jackpot. Every value is a read-only line edit so
 * it can be selected, and Texts collects those values. ShowDraw opens the dialog modally.
 */
#include "ui/history/draw_view_dlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "lottery/messages.h"
#include "ui/history/history_strings.h"

namespace tessor {

namespace {

QLineEdit* ReadOnly(const QString& text, QWidget* parent, int chars) {
    auto* e = new QLineEdit(text, parent);
    e->setReadOnly(true);
    // The field is sized for `chars` digits plus 12 pixels, the same as the editor's fields.
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('0'))) + 12);
    return e;
}

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

CDrawViewDlg::CDrawViewDlg(const DrawRecord& draw, const LotteryDef& def, QWidget* parent) : QDialog(parent) {
    setWindowTitle(str::Tr(str::DrawViewTitle));
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(str::Tr(str::DateLabel), this));
    top->addWidget(ReadOnly(Q(draw.DateText()), this, 10));
    if (def.MultipleDailyDraws) {
        top->addWidget(new QLabel(str::Tr(str::DrawNumberLabel), this));
        top->addWidget(ReadOnly(QString::number(draw.drawNumber), this, 2));
    }
    top->addSpacing(12);
    top->addWidget(new QLabel(str::Tr(str::NumbersLabel), this));
    // Any definition that does not draw exactly five numbers shows six.
    const int drawn = def.NumbersDrawn == 5 ? 5 : 6;
    for (int i = 0; i < drawn; ++i) top->addWidget(ReadOnly(QString::number(draw.numbers[i]), this, 3));
    if (def.BonusBallsDrawn > 0) {
        top->addSpacing(12);
        top->addWidget(new QLabel(str::Tr(str::BonusLabel), this));
        // At most two bonus fields are shown, however many bonus balls the definition gives.
        for (int i = 0; i < def.BonusBallsDrawn && i < 2; ++i)
            top->addWidget(ReadOnly(QString::number(draw.bonus[i]), this, 3));
    }
    top->addStretch(1);
    layout->addLayout(top);

    // The tiers up to five correct with one bonus ball, as far as the lottery pays them.
    struct Tier {
        const char* label;
        int k, b;
    };
    // The tiers are listed from the lowest prize upward and stop at five correct with one bonus
    // ball.
    static constexpr Tier tiers[] = {
        {str::BonusOnly, 0, 1},         {str::OneCorrect, 1, 0},      {str::OneCorrectBonus, 1, 1},
        {str::TwoCorrect, 2, 0},        {str::TwoCorrectBonus, 2, 1}, {str::ThreeCorrect, 3, 0},
        {str::ThreeCorrectBonus, 3, 1}, {str::FourCorrect, 4, 0},     {str::FourCorrectBonus, 4, 1},
        {str::FiveCorrect, 5, 0},       {str::FiveCorrectBonus, 5, 1}};
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(str::Tr(str::Winners), this), 0, 1);
    grid->addWidget(new QLabel(str::Tr(str::Winnings), this), 0, 2);
    // Rows are only used by paid tiers, so skipped tiers leave no empty rows.
    int row = 1;
    for (const Tier& t : tiers) {
        if ((def.PrizeFlags & prize::TierFlag(t.k, t.b)) == 0) continue;
        // TierSlot is trusted to be valid here because every tier listed is paid by some lottery.
        const auto& tier = draw.tiers[static_cast<std::size_t>(prize::TierSlot(t.k, t.b))];
        grid->addWidget(new QLabel(str::Tr(t.label), this), row, 0);
        grid->addWidget(ReadOnly(Q(FormatMoney(def, tier.winners, false)), this, 8), row, 1);
        grid->addWidget(ReadOnly(Q(FormatMoney(def, tier.amount, true)), this, 12), row, 2);
        ++row;
    }
    // The jackpot row is always added after the last tier shown, whatever the prize flags are.
    grid->addWidget(new QLabel(str::Tr(str::JackpotRow), this), row, 0);
    grid->addWidget(ReadOnly(Q(FormatMoney(def, draw.jackpotWinners, false)), this, 8), row, 1);
    grid->addWidget(
        ReadOnly(IsRollover(draw, def) ? Q(msg::Rollover) : Q(FormatMoney(def, draw.jackpotAmount, true)),
                 this, 12),
        row, 2);
    layout->addLayout(grid);

    auto* box = new QDialogButtonBox(this);
    QPushButton* close = box->addButton(str::Tr(str::CloseButton), QDialogButtonBox::RejectRole);
    close->setDefault(true);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);
}

QStringList CDrawViewDlg::Texts() const {
    QStringList texts;
    // The texts come in findChildren order, which follows the order the fields were created in
    // this constructor.
    for (QLineEdit* e : findChildren<QLineEdit*>()) texts << e->text();
    return texts;
}

void ShowDraw(const DrawRecord& draw, const LotteryDef& def, QWidget* parent) {
    // The dialog lives on the stack, and exec blocks until it is closed.
    CDrawViewDlg dlg(draw, def, parent);
    dlg.exec();
}

}  // namespace tessor
