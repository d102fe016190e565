/*
 * Edits a lottery definition: its name and file name, the main draw, the bonus balls, the jackpot,
 * the other prize tiers and the currency. It opens the coupon-layout and draw-days dialogs from
 * its own buttons. The widgets start from a copy of the definition held in m_def. UpdateControls
 * keeps the options that are enabled consistent with the ball counts, and Take copies the widgets
 * back into m_def. OK runs Apply, which calls Take, then checks the result against the lotteries
 * already in the folder and fills in the fields derived from the file name. The dialog closes only
 * when that check passes.
 */
#include "ui/history/lottery_settings_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include <fmt/printf.h>

#include "lottery/lottery_settings.h"
#include "lottery/ports.h"
#include "ui/common/help_button.h"
#include "ui/history/coupon_layout_dlg.h"
#include "ui/history/draw_days_dlg.h"
#include "ui/history/history_strings.h"

namespace tessor {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Bits the prize boxes and jackpot buttons stand for; the others (25 to 31) are kept as they were.
int PrizeBits() {
    // Collects every bit the prize grid can set (up to 7 by 3 tier flags) and the jackpot flags
    // for both five and six numbers drawn.
    int bits = 0;
    for (int k = 0; k <= 6; ++k)
        for (int b = 0; b <= 2; ++b) bits |= prize::TierFlag(k, b);
    for (int n : {5, 6})
        for (int b = 0; b <= 2; ++b) bits |= JackpotFlag(n, b);
    return bits;
}

// Amount formatted into the currency example line.
constexpr int SampleAmount = 1234567;

}  // namespace

CLotterySettingsDlg::CLotterySettingsDlg(const LotteryDef& def, const std::string& fileName, bool isNew,
                                         std::filesystem::path dir, Prompt& prompt, QWidget* parent)
    : QDialog(parent),
      m_def(def),
      m_originalFile(fileName),
      m_isNew(isNew),
      m_dir(std::move(dir)),
      m_prompt(prompt) {
    setWindowTitle(str::Tr(str::SettingsTitle));
    auto* layout = new QVBoxLayout(this);

    auto* names = new QFormLayout;
    m_name = new QLineEdit(Q(def.Name.Text()), this);
    // Limits the name to 49 characters and the file name to 8, the same limits given in the
    // strings header.
    m_name->setMaxLength(49);
    m_fileName = new QLineEdit(Q(fileName), this);
    m_fileName->setMaxLength(8);
    // Only a new lottery can choose its file name; an existing one keeps the name it was opened
    // with.
    m_fileName->setReadOnly(!isNew);
    names->addRow(str::Tr(str::LotteryNameLabel), m_name);
    names->addRow(str::Tr(str::FileNameLabel), m_fileName);
    layout->addLayout(names);

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;

    auto* mainBox = new QGroupBox(str::Tr(str::MainDraw), this);
    auto* mainLayout = new QFormLayout(mainBox);
    m_drawn = new QSpinBox(mainBox);
    m_drawn->setRange(5, 6);
    // Any NumbersDrawn other than 5 is shown as 6.
    m_drawn->setValue(def.NumbersDrawn == 5 ? 5 : 6);
    m_highest = new QComboBox(mainBox);
    for (int n : SupportedHighestNumbers) m_highest->addItem(QString::number(n), n);
    const int highestIndex = m_highest->findData(def.HighestNumber);
    // A highest number not in SupportedHighestNumbers makes findData return -1, and the choice
    // falls back to 49.
    m_highest->setCurrentIndex(highestIndex >= 0 ? highestIndex : m_highest->findData(49));
    m_multiple = new QCheckBox(str::Tr(str::MultipleDaily), mainBox);
    m_multiple->setChecked(def.MultipleDailyDraws != 0);
    m_days = new QPushButton(str::Tr(str::PlaySelectedDays), mainBox);
    mainLayout->addRow(str::Tr(str::BallsDrawn), m_drawn);
    mainLayout->addRow(str::Tr(str::FromLabel), m_highest);
    mainLayout->addRow(m_multiple);
    mainLayout->addRow(m_days);
    left->addWidget(mainBox);

    auto* bonusBox = new QGroupBox(str::Tr(str::BonusBalls), this);
    auto* bonusLayout = new QFormLayout(bonusBox);
    m_bonusDrawn = new QSpinBox(bonusBox);
    m_bonusDrawn->setRange(0, 2);
    // Counts outside what the spin boxes allow are clamped into range for display. The clamped
    // value reaches m_def only when Take runs.
    m_bonusDrawn->setValue(std::clamp(def.BonusBallsDrawn, 0, 2));
    m_same = new QRadioButton(str::Tr(str::SameBallSet), bonusBox);
    m_separate = new QRadioButton(str::Tr(str::SeparateSet), bonusBox);
    (def.SeparateBonusSet ? m_separate : m_same)->setChecked(true);
    m_bonusSetSize = new QSpinBox(bonusBox);
    m_bonusSetSize->setRange(2, 60);
    m_bonusSetSize->setValue(std::clamp(def.BonusSetSize, 2, 60));
    bonusLayout->addRow(str::Tr(str::BonusBallsDrawn), m_bonusDrawn);
    bonusLayout->addRow(new QLabel(str::Tr(str::BonusDrawnFrom), bonusBox));
    bonusLayout->addRow(m_same);
    bonusLayout->addRow(m_separate);
    bonusLayout->addRow(str::Tr(str::BonusSetSize), m_bonusSetSize);
    left->addWidget(bonusBox);

    auto* currencyBox = new QGroupBox(str::Tr(str::CurrencyGroup), this);
    auto* currencyLayout = new QFormLayout(currencyBox);
    m_currency = new QLineEdit(QString::fromLatin1(def.CurrencySign.Text().c_str()), currencyBox);
    m_currency->setMaxLength(7);
    m_before = new QCheckBox(str::Tr(str::PlaceBefore), currencyBox);
    m_before->setChecked(def.CurrencyBeforeValue != 0);
    m_example = new QLabel(currencyBox);
    currencyLayout->addRow(str::Tr(str::CurrencySignLabel), m_currency);
    currencyLayout->addRow(m_before);
    currencyLayout->addRow(str::Tr(str::ExampleLabel), m_example);
    left->addWidget(currencyBox);
    left->addStretch(1);
    columns->addLayout(left);

    auto* right = new QVBoxLayout;
    auto* jackpotBox = new QGroupBox(str::Tr(str::JackpotGroup), this);
    auto* jackpotLayout = new QVBoxLayout(jackpotBox);
    const char* jackpotTexts[3] = {str::AllCorrect, str::PlusOneBonusCorrect, str::PlusTwoBonusCorrect};
    for (int b = 0; b < 3; ++b) {
        m_jackpot[b] = new QRadioButton(str::Tr(jackpotTexts[b]), jackpotBox);
        jackpotLayout->addWidget(m_jackpot[b]);
    }
    const int jackpotBonus = JackpotBonusOf(def.PrizeFlags, m_drawn->value());
    // A negative result means no jackpot flag is set; the "all correct" option is chosen then.
    m_jackpot[static_cast<std::size_t>(std::max(0, jackpotBonus))]->setChecked(true);
    right->addWidget(jackpotBox);

    auto* prizesBox = new QGroupBox(str::Tr(str::OtherPrizes), this);
    auto* grid = new QGridLayout(prizesBox);
    grid->addWidget(
        new QLabel(str::Tr(str::NumbersHead) + QLatin1Char('\n') + str::Tr(str::CorrectHead), prizesBox), 0,
        0);
    const char* heads[3] = {str::NumbersOnly, str::PlusOneBonusBall, str::PlusTwoBonusBalls};
    for (int b = 0; b < 3; ++b)
        grid->addWidget(new QLabel(str::Tr(heads[b]), prizesBox), 0, 1 + b, Qt::AlignCenter);
    for (int k = 0; k <= 6; ++k) {
        grid->addWidget(new QLabel(QString::number(k), prizesBox), 1 + k, 0, Qt::AlignCenter);
        for (int b = 0; b < 3; ++b) {
            const int flag = prize::TierFlag(k, b);
            // A zero flag means the combination has no prize bit, so no checkbox is made and
            // m_tiers keeps a null entry there.
            if (flag == 0) continue;
            auto* box = new QCheckBox(prizesBox);
            box->setChecked((def.PrizeFlags & flag) != 0);
            m_tiers[k][b] = box;
            grid->addWidget(box, 1 + k, 1 + b, Qt::AlignCenter);
        }
    }
    right->addWidget(prizesBox);
    right->addStretch(1);
    columns->addLayout(right);
    layout->addLayout(columns);

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_coupon = box->addButton(str::Tr(str::CouponLayoutButton), QDialogButtonBox::ActionRole);
    QPushButton* help = box->addButton(str::Tr(str::HelpButton), QDialogButtonBox::HelpRole);
    ConnectHelpButton(help);
    layout->addWidget(box);

    // OK goes through Apply; a failed check leaves the dialog open with the edits kept.
    connect(box, &QDialogButtonBox::accepted, this, [this] {
        if (Apply()) accept();
    });
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_coupon, &QPushButton::clicked, this, [this] {
        // Takes the edits first, so that the coupon dialog sees the current counts; only the
        // Coupon part of its result is copied back.
        Take();
        CCouponLayoutDlg dlg(m_def, m_prompt, this);
        if (m_couponPrint) dlg.SetPrint(m_couponPrint);
        if (dlg.exec() == QDialog::Accepted) m_def.Coupon = dlg.Result().Coupon;
    });
    connect(m_days, &QPushButton::clicked, this, [this] {
        CDrawDaysDlg dlg(m_def.DrawDays, this);
        // The chosen days go straight into m_def; Take never touches DrawDays.
        if (dlg.exec() == QDialog::Accepted) m_def.DrawDays = dlg.DrawDays();
    });
    connect(m_drawn, &QSpinBox::valueChanged, this, [this] { UpdateControls(); });
    connect(m_bonusDrawn, &QSpinBox::valueChanged, this, [this] { UpdateControls(); });
    connect(m_separate, &QRadioButton::toggled, this, [this] { UpdateControls(); });
    connect(m_currency, &QLineEdit::textChanged, this, [this] { UpdateControls(); });
    connect(m_before, &QCheckBox::toggled, this, [this] { UpdateControls(); });
    UpdateControls();
}

std::string CLotterySettingsDlg::FileName() const {
    return m_fileName->text().trimmed().toStdString();
}

// Runs after every change that affects the other controls, and once when the dialog is built.
void CLotterySettingsDlg::UpdateControls() {
    const int drawn = m_drawn->value();
    const int bonus = m_bonusDrawn->value();
    m_jackpot[0]->setText(str::Format(str::AllCorrect, drawn));
    for (int b = 1; b < 3; ++b) {
        m_jackpot[b]->setEnabled(b <= bonus);
        // Dropping the bonus count from 2 to 1 while "+ 2 bonus correct" is checked disables that
        // option and moves the choice to "all correct".
        if (m_jackpot[b]->isChecked() && b > bonus) m_jackpot[0]->setChecked(true);
    }
    for (int k = 0; k <= 6; ++k)
        for (int b = 0; b < 3; ++b)
            if (QCheckBox* box = m_tiers[k][b]) box->setEnabled(b <= bonus && k <= drawn);
    m_same->setEnabled(bonus > 0);
    m_separate->setEnabled(bonus > 0);
    m_bonusSetSize->setEnabled(bonus > 0 && m_separate->isChecked());
    // The format is worked out on a separate, default-built definition, so typing never changes
    // m_def.
    LotteryDef sample{};
    sample.CurrencySign.Set(m_currency->text().toLatin1().toStdString());
    sample.CurrencyBeforeValue = m_before->isChecked() ? 1 : 0;
    m_example->setText(QString::fromLatin1(FormatMoney(sample, SampleAmount, true).c_str()));
}

// Copies every widget into m_def except the file name, which Apply reads.
void CLotterySettingsDlg::Take() {
    // toLatin1 turns any character outside Latin-1 into '?'.
    m_def.Name.Set(m_name->text().trimmed().toLatin1().toStdString());
    m_def.NumbersDrawn = m_drawn->value();
    m_def.HighestNumber = m_highest->currentData().toInt();
    m_def.MultipleDailyDraws = m_multiple->isChecked() ? 1 : 0;
    m_def.BonusBallsDrawn = m_bonusDrawn->value();
    // With no bonus balls the set is never separate. The set size is written only when it is
    // separate, so otherwise the old size stays.
    m_def.SeparateBonusSet = m_def.BonusBallsDrawn > 0 && m_separate->isChecked() ? 1 : 0;
    if (m_def.SeparateBonusSet) m_def.BonusSetSize = m_bonusSetSize->value();
    // Bits outside PrizeBits keep their values, and every prize bit is rebuilt from the widgets.
    int flags = m_def.PrizeFlags & ~PrizeBits();
    for (int b = 0; b < 3; ++b)
        if (m_jackpot[b]->isChecked() && m_jackpot[b]->isEnabled())
            flags |= JackpotFlag(m_def.NumbersDrawn, b);
    // When no enabled jackpot option is checked, the jackpot falls back to all numbers correct, so
    // one jackpot flag is always set.
    if (JackpotBonusOf(flags, m_def.NumbersDrawn) < 0) flags |= JackpotFlag(m_def.NumbersDrawn, 0);
    for (int k = 0; k <= 6; ++k)
        for (int b = 0; b < 3; ++b)
            if (QCheckBox* box = m_tiers[k][b]; box && box->isEnabled() && box->isChecked())
                flags |= prize::TierFlag(k, b);
    m_def.PrizeFlags = flags;
    m_def.CurrencySign.Set(m_currency->text().toLatin1().toStdString());
    m_def.CurrencyBeforeValue = m_before->isChecked() ? 1 : 0;
}

bool CLotterySettingsDlg::Apply() {
    Take();
    const std::string file = FileName();
    std::error_code ec;
    // The check runs through an error_code, so a file that cannot be checked counts as not
    // existing. An empty file name is never looked up.
    const bool exists = !file.empty() && std::filesystem::exists(m_dir / (file + ".lot"), ec);
    // When editing, the lottery's own file is left out of the list, so its own name does not
    // collide with itself.
    const auto others = LotteryNamesIn(m_dir, m_isNew ? std::string() : m_originalFile + ".lot");
    if (auto error = CheckLotterySettings(m_def, file, others, m_isNew, exists)) {
        m_prompt.Tell(error->text, Icon::Warning);
        (error->field == SettingsField::FileName ? m_fileName : m_name)->setFocus();
        return false;
    }
    // The file name "uk" is checked against "uk.lot" and gives the history file "uk.hst".
    m_def.HistoryFileName.Set(file + ".hst");
    // Run after validation, so the outer group sizes are worked out from the definition that will
    // be returned.
    ComputeOuterGroupSizes(m_def);
    return true;
}

}  // namespace tessor
