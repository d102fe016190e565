/*
 * Builds and runs the coupon print setup dialog. The constructor reads the stored print settings
 * and the workspace definition's board margins into two radio buttons, a check box and six spin
 * boxes; everything after it only reads those widgets back. Settings() and DefinitionWithMargins()
 * turn the current widget values into a CouponPrintSettings and a copied LotteryDef, and both the
 * test print and OK use them, so a test print shows edits that are not yet stored. OK writes the
 * settings, copies just the two boards' margins into the workspace definition, and saves the
 * lottery file when one is open. Find Margins prints its page only after CFindMarginsDlg is
 * accepted.
 */
#include "ui/common/help_button.h"
#include "ui/print/setup_coupon_print_dlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "lottery/workspace.h"
#include "print/print_document.h"
#include "ui/common/strings.h"
#include "ui/print/print_controller.h"
#include "ui/print/print_strings.h"

namespace tessor {

namespace {
// The range is set before the value because QSpinBox's default range of 0 to 99 would clamp the
// value; a stored margin of 250 or -40 would otherwise show as 99 or 0.
QSpinBox* NewField(int value, QWidget* parent) {
    auto* field = new QSpinBox(parent);
    field->setRange(-99999, 99999);
    field->setValue(value);
    return field;
}
}  // namespace

CSetupCouponPrintDlg::CSetupCouponPrintDlg(Workspace& ws, CPrintController& printing, QWidget* parent)
    : QDialog(parent), m_ws(ws), m_printing(printing) {
    setWindowTitle(str::Tr(str::SetupTitle));
    // The settings are read again each time the dialog is built, so a dialog cancelled earlier
    // leaves nothing behind.
    const CouponPrintSettings settings = ReadCouponPrintSettings(ws.Settings());
    const CouponLayout& layout = ws.Def().Coupon;

    auto* orientation = new QGroupBox(str::Tr(str::Orientation), this);
    auto* orientationLayout = new QVBoxLayout(orientation);
    // Both radio buttons have the group box as parent, so Qt's auto-exclusivity keeps only one
    // checked; the stored orientation picks which one is checked at the start.
    m_landscape = new QRadioButton(str::Tr(str::Landscape), orientation);
    m_portrait = new QRadioButton(str::Tr(str::Portrait), orientation);
    (settings.Landscape() ? m_landscape : m_portrait)->setChecked(true);
    orientationLayout->addWidget(m_landscape);
    orientationLayout->addWidget(m_portrait);
    m_reverse = new QCheckBox(str::Tr(str::ReversePrint), this);
    m_reverse->setChecked(settings.Reverse());

    auto* boards = new QGroupBox(str::Tr(str::TopLeftMargins), this);
    auto* boardsLayout = new QFormLayout(boards);
    // The order here is the index order of m_fields: main x, main y, bonus x, bonus y, top, side.
    // The loop takes the first four and the two printer margins are placed below.
    const int initial[] = {layout.mainBoard.TopLeftMargins[0],
                           layout.mainBoard.TopLeftMargins[1],
                           layout.bonusBoard.TopLeftMargins[0],
                           layout.bonusBoard.TopLeftMargins[1],
                           settings.topMargin,
                           settings.sideMargin};
    // labels has four entries, matching the loop bound of 4.
    const char* labels[] = {str::MainXMargin, str::MainYMargin, str::BonusXMargin, str::BonusYMargin};
    for (int i = 0; i < 4; ++i) {
        m_fields[i] = NewField(initial[i], boards);
        boardsLayout->addRow(str::Tr(labels[i]), m_fields[i]);
    }
    // A lottery without a separate bonus set gets the bonus fields disabled. Their values are
    // still read back by DefinitionWithMargins and stored by accept.
    const bool bonus = ws.Def().SeparateBonusSet != 0;
    m_fields[2]->setEnabled(bonus);
    m_fields[3]->setEnabled(bonus);

    auto* printer = new QGroupBox(str::Tr(str::PrinterMargins), this);
    auto* printerLayout = new QFormLayout(printer);
    // Fields 4 and 5 are parented to the printer group so they sit with the Find button.
    m_fields[4] = NewField(initial[4], printer);
    m_fields[5] = NewField(initial[5], printer);
    printerLayout->addRow(str::Tr(str::TopMargin), m_fields[4]);
    printerLayout->addRow(str::Tr(str::SideMargin), m_fields[5]);
    auto* find = new QPushButton(str::Tr(str::FindMargins), printer);
    printerLayout->addRow(find);
    connect(find, &QPushButton::clicked, this, [this] { FindMargins(); });

    auto* left = new QVBoxLayout;
    left->addWidget(orientation);
    left->addWidget(m_reverse);
    left->addStretch(1);
    auto* middle = new QVBoxLayout;
    middle->addWidget(boards);
    middle->addWidget(printer);
    // The buttons stand in a vertical column at the right of the dialog.
    auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
    buttons->addButton(str::Tr(str::OkButton), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(str::Tr(str::CancelButtonText), QDialogButtonBox::RejectRole);
    // ActionRole means clicking Test neither accepts nor rejects the dialog, so the user can test
    // several times before OK.
    auto* test = buttons->addButton(str::Tr(str::TestPrint), QDialogButtonBox::ActionRole);
    auto* help = buttons->addButton(str::Tr(str::HelpButton), QDialogButtonBox::HelpRole);
    ConnectHelpButton(help);
    // accepted goes to the overridden accept so that the values are stored; rejected uses the base
    // reject and stores nothing.
    connect(buttons, &QDialogButtonBox::accepted, this, &CSetupCouponPrintDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The test coupon shows in the preview first, and prints from there.
    connect(test, &QPushButton::clicked, this, [this] { TestPrint(true); });

    auto* layoutAll = new QHBoxLayout(this);
    layoutAll->addLayout(left);
    // The middle column takes any extra width, with a stretch factor of 1.
    layoutAll->addLayout(middle, 1);
    layoutAll->addWidget(buttons);
}

CouponPrintSettings CSetupCouponPrintDlg::Settings() const {
    CouponPrintSettings s;
    // Both flags are stored as ints: orient is 1 for landscape and 0 for portrait, and invertPrint
    // is 1 when reverse is checked.
    s.orient = m_landscape->isChecked() ? 1 : 0;
    s.invertPrint = m_reverse->isChecked() ? 1 : 0;
    s.topMargin = m_fields[4]->value();
    s.sideMargin = m_fields[5]->value();
    return s;
}

LotteryDef CSetupCouponPrintDlg::DefinitionWithMargins() const {
    // The copy leaves the workspace's definition untouched, so a test print can use unsaved
    // margins.
    LotteryDef def = m_ws.Def();
    def.Coupon.mainBoard.TopLeftMargins = {m_fields[0]->value(), m_fields[1]->value()};
    def.Coupon.bonusBoard.TopLeftMargins = {m_fields[2]->value(), m_fields[3]->value()};
    return def;
}

// The settings are written first, then the margins are copied and saved, and only then does the
// dialog close.
void CSetupCouponPrintDlg::accept() {
    WriteCouponPrintSettings(m_ws.Settings(), Settings());
    const LotteryDef def = DefinitionWithMargins();
    LotteryDef& current = m_ws.MutableDef();
    // Only the two margin pairs are copied into the live definition; nothing else in it changes.
    current.Coupon.mainBoard.TopLeftMargins = def.Coupon.mainBoard.TopLeftMargins;
    current.Coupon.bonusBoard.TopLeftMargins = def.Coupon.bonusBoard.TopLeftMargins;
    // With no lottery file open, the new margins stay in memory only and are not written anywhere.
    if (current.IsOpen()) m_ws.SaveLotteryFile();
    QDialog::accept();
}

void CSetupCouponPrintDlg::TestPrint(bool preview) {
    // The values in the dialog are used for this page only; nothing is stored.
    TestCouponDocument document(DefinitionWithMargins(), Settings());
    // The Test button always passes true, so the page is shown in the preview first.
    m_printing.PrintSinglePage(document, preview, this);
}

void CSetupCouponPrintDlg::FindMargins() {
    CFindMarginsDlg dialog(this);
    // Cancel in the explanation dialog prints nothing.
    if (dialog.exec() != QDialog::Accepted) return;
    MarginsDocument document;
    // false sends the margins page straight to the printer without a preview; the page does not
    // depend on any dialog value.
    m_printing.PrintSinglePage(document, false, this);
}

CFindMarginsDlg::CFindMarginsDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(str::Tr(str::MarginsTitle));
    auto* layout = new QVBoxLayout(this);
    const char* texts[] = {str::MarginsText1, str::MarginsText2, str::MarginsText3, str::MarginsText4,
                           str::MarginsText5, str::MarginsText6, str::MarginsText7};
    for (int i = 0; i < 7; ++i) {
        layout->addWidget(new QLabel(str::Tr(texts[i]), this));
        // Indices 1 and 5 put a half-line gap after the second and sixth texts, which splits the
        // seven lines into three paragraphs.
        if (i == 1 || i == 5) layout->addSpacing(fontMetrics().height() / 2);
    }
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(str::Tr(str::OkButton), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(str::Tr(str::CancelButtonText), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

}  // namespace tessor
