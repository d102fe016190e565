#pragma once
// "Setup Coupon Print": the coupon's orientation and feed, the boards' top left margins and the printer's
// unprintable margins, with a test print (and its preview) of the values in the dialog and the page that
// finds the printer's margins. OK writes the settings and saves the margins in the lottery file.

#include <QDialog>

#include "lottery/lottery_def.h"
#include "print/coupon_geometry.h"

class QCheckBox;
class QRadioButton;
class QSpinBox;

namespace tessor {

class CPrintController;
class Workspace;

class CSetupCouponPrintDlg final : public QDialog {
    Q_OBJECT
  public:
    CSetupCouponPrintDlg(Workspace& ws, CPrintController& printing, QWidget* parent = nullptr);

    // The values now in the dialog.
    CouponPrintSettings Settings() const;
    LotteryDef DefinitionWithMargins() const;

    QRadioButton* LandscapeButton() const { return m_landscape; }
    QRadioButton* PortraitButton() const { return m_portrait; }
    QCheckBox* ReverseBox() const { return m_reverse; }
    QSpinBox* Field(int index) const {
        return m_fields[index];
    }  // main x, main y, bonus x, bonus y, top, side

    void accept() override;
    void TestPrint(bool preview);
    void FindMargins();

  private:
    Workspace& m_ws;
    CPrintController& m_printing;
    QRadioButton* m_landscape = nullptr;
    QRadioButton* m_portrait = nullptr;
    QCheckBox* m_reverse = nullptr;
    QSpinBox* m_fields[6] = {};
};

// "Finding The Printer Margins": what the page shows and how to measure it; OK prints it.
class CFindMarginsDlg final : public QDialog {
    Q_OBJECT
  public:
    explicit CFindMarginsDlg(QWidget* parent = nullptr);
};

}  // namespace tessor
