#pragma once
// "Lottery Settings": the definition of a new lottery or of the current one - its name and file, the main
// draw, the bonus balls, the jackpot and other prizes, the currency - with "&Coupon Layout" and the
// draw days. "OK" keeps the edit only when every check passes.

#include <QDialog>

#include <array>
#include <filesystem>
#include <string>

#include "lottery/lottery_def.h"
#include "ui/history/coupon_layout_dlg.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace tessor {

class Prompt;

class CLotterySettingsDlg final : public QDialog {
    Q_OBJECT
  public:
    // `fileName` is the lottery's file name without extension (empty for a new lottery). A new lottery's
    // file name can be typed; an existing one's stays.
    CLotterySettingsDlg(const LotteryDef& def, const std::string& fileName, bool isNew,
                        std::filesystem::path dir, Prompt& prompt, QWidget* parent = nullptr);

    // Takes the fields and runs the checks; true (and Result() set) when they pass.
    bool Apply();
    const LotteryDef& Result() const { return m_def; }
    std::string FileName() const;

    QLineEdit* NameEdit() const { return m_name; }
    QLineEdit* FileNameEdit() const { return m_fileName; }
    QSpinBox* BallsDrawn() const { return m_drawn; }
    QComboBox* Highest() const { return m_highest; }
    QCheckBox* MultipleDaily() const { return m_multiple; }
    QSpinBox* BonusDrawn() const { return m_bonusDrawn; }
    QRadioButton* SeparateSet() const { return m_separate; }
    QSpinBox* BonusSetSize() const { return m_bonusSetSize; }
    QRadioButton* Jackpot(int bonus) const { return m_jackpot[static_cast<std::size_t>(bonus)]; }
    // The "Other prizes" box of k correct with b bonus balls, null where there is none.
    QCheckBox* Tier(int k, int b) const {
        return m_tiers[static_cast<std::size_t>(k)][static_cast<std::size_t>(b)];
    }
    QLineEdit* CurrencySign() const { return m_currency; }
    QCheckBox* PlaceBefore() const { return m_before; }
    QLabel* Example() const { return m_example; }
    QPushButton* CouponButton() const { return m_coupon; }
    QPushButton* DaysButton() const { return m_days; }
    // Handed on to "Coupon Layout" for its "&Print".
    void SetCouponPrint(CCouponLayoutDlg::TestCouponPrinter print) { m_couponPrint = std::move(print); }

  private:
    void Take();
    void UpdateControls();

    LotteryDef m_def;
    std::string m_originalFile;
    bool m_isNew;
    std::filesystem::path m_dir;
    Prompt& m_prompt;

    QLineEdit* m_name = nullptr;
    QLineEdit* m_fileName = nullptr;
    QSpinBox* m_drawn = nullptr;
    QComboBox* m_highest = nullptr;
    QCheckBox* m_multiple = nullptr;
    QPushButton* m_days = nullptr;
    CCouponLayoutDlg::TestCouponPrinter m_couponPrint;
    QSpinBox* m_bonusDrawn = nullptr;
    QRadioButton* m_same = nullptr;
    QRadioButton* m_separate = nullptr;
    QSpinBox* m_bonusSetSize = nullptr;
    std::array<QRadioButton*, 3> m_jackpot{};
    std::array<std::array<QCheckBox*, 3>, 7> m_tiers{};
    QLineEdit* m_currency = nullptr;
    QCheckBox* m_before = nullptr;
    QLabel* m_example = nullptr;
    QPushButton* m_coupon = nullptr;
};

}  // namespace tessor
