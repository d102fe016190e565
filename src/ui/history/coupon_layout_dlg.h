#pragma once
// "Coupon Layout": where the numbers and boards of the lottery's paper coupon lie, its size and margins,
// how a chosen number is marked and where the coupon number goes. Edits a copy of the definition; "&Close"
// keeps the edit when every check passes. A layout helper fills every position from a few measurements,
// and a picture of the coupon beside the fields shows the marks where they will print.

#include <QDialog>

#include <array>
#include <functional>

#include "lottery/lottery_def.h"
#include "print/coupon_layout_plan.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace tessor {

class CCouponPicture;
class Prompt;

class CCouponLayoutDlg final : public QDialog {
    Q_OBJECT
  public:
    CCouponLayoutDlg(const LotteryDef& def, Prompt& prompt, QWidget* parent = nullptr);

    // Checks the fields and takes them into the definition (with its outer-group sizes); on failure the
    // message is shown and false returned.
    bool Apply();
    const LotteryDef& Result() const { return m_def; }
    // "&Print": a test coupon of the layout as it stands in the dialog; the button is enabled once set.
    using TestCouponPrinter = std::function<void(QWidget* parent, const LotteryDef& def)>;
    void SetPrint(TestCouponPrinter print);

    QPlainTextEdit* NumberText(int column) const { return m_numberTexts[static_cast<std::size_t>(column)]; }
    QCheckBox* Outer(int number) const { return m_outer[static_cast<std::size_t>(number - 1)]; }
    QRadioButton* MainButton() const { return m_mainBoard; }
    QRadioButton* BonusButton() const { return m_bonusBoard; }
    QPlainTextEdit* BoardText() const { return m_boards; }
    QLineEdit* BoardsPerCoupon() const { return m_boardsPerCoupon; }
    QLineEdit* CouponSize() const { return m_size; }
    QLineEdit* Margins() const { return m_margins; }
    QLineEdit* Block() const { return m_block; }
    QLineEdit* PrintChar() const { return m_char; }
    QLineEdit* CouponNumberPosition() const { return m_numberPosition; }
    QCheckBox* PrintCouponNumber() const { return m_printNumber; }
    CCouponPicture* Picture() const { return m_picture; }

    // The layout helper: its fields as a plan, and "&Generate" (false with the reason shown when the plan
    // cannot be generated).
    CouponLayoutPlan HelperPlan() const;
    void SetHelperPlan(const CouponLayoutPlan& plan);
    bool Generate();

  private:
    BoardLayout& Shown() { return m_showingBonus ? m_def.Coupon.bonusBoard : m_def.Coupon.mainBoard; }
    void ShowBoard(bool bonus);
    // Takes the texts of the board shown; with `check`, numbers the lottery uses must have both values.
    bool TakeBoard(bool check);
    void ShowPreview();
    // The definition as the fields now stand, read leniently (for the picture; nothing is checked).
    LotteryDef Sketch() const;
    void UpdatePicture();
    QWidget* MakeHelper();

    LotteryDef m_def;
    Prompt& m_prompt;
    TestCouponPrinter m_print;
    QPushButton* m_printButton = nullptr;
    bool m_showingBonus = false;
    std::array<QPlainTextEdit*, 3> m_numberTexts{};
    std::array<QCheckBox*, 60> m_outer{};
    QRadioButton* m_mainBoard = nullptr;
    QRadioButton* m_bonusBoard = nullptr;
    QPlainTextEdit* m_boards = nullptr;
    QLineEdit* m_boardsPerCoupon = nullptr;
    QLineEdit* m_size = nullptr;
    QLineEdit* m_margins = nullptr;
    QLineEdit* m_block = nullptr;
    QLineEdit* m_char = nullptr;
    QLineEdit* m_numberPosition = nullptr;
    QCheckBox* m_printNumber = nullptr;
    CCouponPicture* m_picture = nullptr;
    QSpinBox* m_planBoards = nullptr;
    QSpinBox* m_planAcross = nullptr;
    QLineEdit* m_planBoardStep = nullptr;
    QSpinBox* m_planColumns = nullptr;
    QSpinBox* m_planRows = nullptr;
    QLineEdit* m_planPitch = nullptr;
    QComboBox* m_planOrder = nullptr;
};

}  // namespace tessor
