/*
 * Builds and runs the coupon layout dialog over its own copy of the lottery definition, m_def. The
 * positions of the board on show live in the text fields. ShowBoard writes a board's positions
 * into them and TakeBoard reads them back into m_def, so switching boards, generating and applying
 * each take the texts before anything new is shown. Every field change builds a lenient copy
 * through Sketch for the picture, while Apply checks the fields and only then writes m_def, which
 * Result hands out. The helper's plan feeds GenerateLayout to fill the board on show, and printing
 * waits for a printer set through SetPrint.
 */
#include "ui/history/coupon_layout_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

#include <fmt/printf.h>

#include "lottery/edit_messages.h"
#include "lottery/lottery_settings.h"
#include "lottery/ports.h"
#include "print/coupon_geometry.h"
#include "ui/common/help_button.h"
#include "ui/history/coupon_layout_strings.h"
#include "ui/history/coupon_picture.h"
#include "ui/history/history_strings.h"

namespace tessor {

namespace {

// Shorthand used for every std::string put into a widget.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// A text with one "x, y" line per entry, tall enough for `lines` of them.
QPlainTextEdit* LinesEdit(QWidget* parent, int lines) {
    auto* e = new QPlainTextEdit(parent);
    e->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    e->setLineWrapMode(QPlainTextEdit::NoWrap);
    const QFontMetrics fm(e->font());
    // The fixed width fits a pair of five-digit values plus a fixed allowance for the frame.
    e->setFixedWidth(fm.horizontalAdvance(QStringLiteral("00000, 00000")) + 24);
    // The height grows with the line count, so the twenty-line number columns stand taller than
    // the fourteen-line boards text.
    e->setMinimumHeight(fm.lineSpacing() * lines + 12);
    return e;
}

QLineEdit* PairEdit(QWidget* parent, std::int32_t x, std::int32_t y) {
    auto* e = new QLineEdit(Q(PairText(x, y)), parent);
    // The minimum width fits a pair of five-digit values, so typical coordinates show without
    // scrolling.
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00000, 00000")) + 12);
    return e;
}

}  // namespace

CCouponLayoutDlg::CCouponLayoutDlg(const LotteryDef& def, Prompt& prompt, QWidget* parent)
    : QDialog(parent), m_def(def), m_prompt(prompt) {
    setWindowTitle(str::Tr(str::CouponTitle));
    // The fields start from m_def, so the caller's definition is untouched by anything done here.
    const CouponLayout& c = m_def.Coupon;
    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(str::Tr(str::CouponUnits) + QLatin1Char('\n') + str::Tr(str::CouponHint), this);
    layout->addWidget(hint);

    // The helper and the coupon it makes, side by side above the fields they fill.
    auto* top = new QHBoxLayout;
    // MakeHelper creates the helper's widgets here, and SetHelperPlan at the end of the
    // constructor fills them.
    top->addWidget(MakeHelper());
    m_picture = new CCouponPicture(this);
    m_picture->setObjectName(QStringLiteral("couponPicture"));
    top->addWidget(m_picture, 1);
    layout->addLayout(top, 1);

    auto* body = new QHBoxLayout;
    // The numbers: three columns of twenty "x, y" lines, each line with its outer-edge box beside it.
    auto* numbersBox = new QGroupBox(str::Tr(str::NumbersInBoard), this);
    auto* numbersLayout = new QHBoxLayout(numbersBox);
    for (int col = 0; col < 3; ++col) {
        m_numberTexts[col] = LinesEdit(numbersBox, 20);
        numbersLayout->addWidget(m_numberTexts[col]);
        // One box level with each line of the text beside it.
        auto* checks = new QVBoxLayout;
        checks->setSpacing(0);
        // Each box is one text line tall with no spacing between boxes. The top margin equals the
        // edit's frame width plus its document margin, so box i sits level with line i.
        const int line = QFontMetrics(m_numberTexts[col]->font()).lineSpacing();
        checks->setContentsMargins(0,
                                   m_numberTexts[col]->frameWidth() +
                                       static_cast<int>(m_numberTexts[col]->document()->documentMargin()),
                                   0, 0);
        for (int i = 0; i < 20; ++i) {
            const int n = col * 20 + i + 1;
            auto* box = new QCheckBox(QString::number(n), numbersBox);
            box->setFixedHeight(line);
            // outerFlags is indexed from 1, while m_outer is indexed from 0.
            box->setChecked(c.outerFlags[n] != 0);
            m_outer[static_cast<std::size_t>(n - 1)] = box;
            checks->addWidget(box);
        }
        checks->addStretch(1);
        numbersLayout->addLayout(checks);
    }
    body->addWidget(numbersBox);

    auto* side = new QVBoxLayout;
    m_mainBoard = new QRadioButton(str::Tr(str::MainBoard), this);
    m_bonusBoard = new QRadioButton(str::Tr(str::BonusBoard), this);
    m_mainBoard->setChecked(true);
    // The bonus board can be picked only when the lottery draws bonus balls from a separate set.
    m_bonusBoard->setEnabled(m_def.SeparateBonusSet != 0 && m_def.BonusBallsDrawn > 0);
    side->addWidget(m_mainBoard);
    side->addWidget(m_bonusBoard);
    auto* boardsBox = new QGroupBox(str::Tr(str::BoardCoordinates), this);
    auto* boardsLayout = new QVBoxLayout(boardsBox);
    m_boards = LinesEdit(boardsBox, 14);
    boardsLayout->addWidget(m_boards);
    side->addWidget(boardsBox);
    auto* perCoupon = new QHBoxLayout;
    perCoupon->addWidget(new QLabel(str::Tr(str::BoardsPerCoupon), this));
    // The value is shown as stored. Apply later accepts only 0 to 14.
    m_boardsPerCoupon = new QLineEdit(QString::number(c.boardsPerCoupon), this);
    m_boardsPerCoupon->setMaximumWidth(
        m_boardsPerCoupon->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    perCoupon->addWidget(m_boardsPerCoupon);
    side->addLayout(perCoupon);
    side->addStretch(1);
    body->addLayout(side);

    auto* right = new QVBoxLayout;
    auto* couponBox = new QGroupBox(str::Tr(str::CouponGroup), this);
    auto* couponLayout = new QGridLayout(couponBox);
    m_size = PairEdit(couponBox, c.CouponDimensions[0], c.CouponDimensions[1]);
    m_margins = PairEdit(couponBox, m_def.Coupon.mainBoard.TopLeftMargins[0],
                         m_def.Coupon.mainBoard.TopLeftMargins[1]);
    couponLayout->addWidget(new QLabel(str::Tr(str::CouponSize), couponBox), 0, 0);
    couponLayout->addWidget(m_size, 0, 1);
    couponLayout->addWidget(new QLabel(str::Tr(str::TopLeftMargins), couponBox), 1, 0);
    couponLayout->addWidget(m_margins, 1, 1);
    right->addWidget(couponBox);
    auto* printBox = new QGroupBox(str::Tr(str::PrintEntries), this);
    auto* printLayout = new QGridLayout(printBox);
    // The file keeps the block as (y extent, x extent); here it reads x, y like every other field.
    m_block = PairEdit(printBox, c.Block[1], c.Block[0]);
    m_block->setToolTip(str::Tr(str::SolidBlockTip));
    // Only a code from 1 to 127 is shown as a character. Anything else leaves the field empty,
    // which Apply stores as 0.
    m_char = new QLineEdit(
        c.printCharacter > 0 && c.printCharacter < 128 ? QString(QChar(c.printCharacter)) : QString(),
        printBox);
    m_char->setMaxLength(1);
    m_char->setMaximumWidth(m_char->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 12);
    printLayout->addWidget(new QLabel(str::Tr(str::SolidBlock), printBox), 0, 0);
    printLayout->addWidget(m_block, 0, 1);
    printLayout->addWidget(new QLabel(str::Tr(str::OrChar), printBox), 1, 0);
    printLayout->addWidget(m_char, 1, 1, Qt::AlignLeft);
    right->addWidget(printBox);
    auto* numberBox = new QGroupBox(str::Tr(str::CouponNumberGroup), this);
    auto* numberLayout = new QGridLayout(numberBox);
    // CouponNumber holds x in its low 16 bits and y in its high 16 bits, each read back as signed.
    // For example, 0x0005FFFE shows as x -2, y 5.
    const auto x = static_cast<std::int16_t>(c.CouponNumber & 0xFFFF);
    const auto y = static_cast<std::int16_t>((static_cast<std::uint32_t>(c.CouponNumber) >> 16) & 0xFFFF);
    m_numberPosition = PairEdit(numberBox, x, y);
    m_printNumber = new QCheckBox(str::Tr(str::PrintCouponNumber), numberBox);
    m_printNumber->setChecked(c.printCouponNumber != 0);
    numberLayout->addWidget(new QLabel(str::Tr(str::PositionLabel), numberBox), 0, 0);
    numberLayout->addWidget(m_numberPosition, 0, 1);
    numberLayout->addWidget(m_printNumber, 1, 0, 1, 2);
    right->addWidget(numberBox);
    right->addStretch(1);

    auto* buttons = new QVBoxLayout;
    auto* close = new QPushButton(str::Tr(str::CloseButton), this);
    auto* view = new QPushButton(str::Tr(str::ViewButton), this);
    auto* print = new QPushButton(str::Tr(str::PrintButton), this);
    auto* help = new QPushButton(str::Tr(str::HelpButton), this);
    // Printing belongs to the print feature, which hands its test coupon over through SetPrint.
    m_printButton = print;
    // The button stays disabled until SetPrint supplies a printer.
    print->setEnabled(false);
    ConnectHelpButton(help);
    close->setDefault(true);
    for (auto* b : {close, view, print, help}) buttons->addWidget(b);
    right->addLayout(buttons);
    body->addLayout(right);
    layout->addLayout(body);

    connect(close, &QPushButton::clicked, this, [this] {
        // The dialog closes only when Apply accepts every field; otherwise it stays open with the
        // faulty field focused.
        if (Apply()) accept();
    });
    connect(view, &QPushButton::clicked, this, &CCouponLayoutDlg::ShowPreview);
    connect(print, &QPushButton::clicked, this, [this] {
        // Apply runs first, so the test coupon uses the fields as they stand and no printing
        // happens when a check fails.
        if (m_print && Apply()) m_print(this, m_def);
    });
    connect(m_bonusBoard, &QRadioButton::toggled, this, [this](bool bonus) {
        // toggled fires both when the bonus button is checked and when it is unchecked, and the
        // guard ignores the board already on show. The shown board's texts are taken without
        // checks before the other board is shown, so unfinished edits survive a switch.
        if (bonus == m_showingBonus) return;
        TakeBoard(false);
        ShowBoard(bonus);
    });
    // Every field the picture reads redraws it.
    for (QPlainTextEdit* text : {m_numberTexts[0], m_numberTexts[1], m_numberTexts[2], m_boards})
        connect(text, &QPlainTextEdit::textChanged, this, &CCouponLayoutDlg::UpdatePicture);
    for (QLineEdit* edit : {m_boardsPerCoupon, m_size, m_margins, m_block})
        connect(edit, &QLineEdit::textChanged, this, &CCouponLayoutDlg::UpdatePicture);
    // The main board goes into the text fields first, which matches the radio button checked
    // above.
    ShowBoard(false);
    // The helper starts from a plan guessed from the main board's current positions and the
    // lottery's highest number.
    SetHelperPlan(GuessLayoutPlan(m_def.Coupon.mainBoard, m_def.HighestNumber, m_def.Coupon.boardsPerCoupon));
    UpdatePicture();
}

QWidget* CCouponLayoutDlg::MakeHelper() {
    auto* box = new QGroupBox(str::Tr(str::LayoutHelper), this);
    auto* form = new QFormLayout(box);
    // Every spin box starts its range at 1. Boards go up to 14, and columns and rows up to 60.
    const auto spin = [box](int high) {
        auto* s = new QSpinBox(box);
        s->setRange(1, high);
        return s;
    };
    const auto pair = [box](const char* tip) {
        auto* e = PairEdit(box, 0, 0);
        e->setToolTip(str::Tr(tip));
        return e;
    };
    m_planBoards = spin(14);
    m_planAcross = spin(14);
    m_planBoardStep = pair(str::HelperBoardOffsetTip);
    m_planColumns = spin(60);
    m_planRows = spin(60);
    m_planPitch = pair(str::HelperPitchTip);
    m_planOrder = new QComboBox(box);
    m_planOrder->addItem(str::Tr(str::HelperAcross));
    m_planOrder->addItem(str::Tr(str::HelperDown));
    auto* twoSpins = [&] {
        auto* row = new QHBoxLayout;
        row->addWidget(m_planBoards);
        row->addWidget(new QLabel(str::Tr(str::HelperBoardsAcross), box));
        row->addWidget(m_planAcross);
        return row;
    }();
    form->addRow(str::Tr(str::HelperBoards), twoSpins);
    form->addRow(str::Tr(str::HelperBoardOffset), m_planBoardStep);
    auto* grid = new QHBoxLayout;
    grid->addWidget(m_planColumns);
    grid->addWidget(new QLabel(str::Tr(str::HelperRows), box));
    grid->addWidget(m_planRows);
    form->addRow(str::Tr(str::HelperColumns), grid);
    form->addRow(str::Tr(str::HelperPitch), m_planPitch);
    auto* order = new QHBoxLayout;
    order->addWidget(m_planOrder);
    auto* generate = new QPushButton(str::Tr(str::HelperGenerate), box);
    generate->setToolTip(str::Tr(str::HelperGenerateTip));
    // The button is not auto-default, so the Enter key keeps going to Close, the dialog's default
    // button.
    generate->setAutoDefault(false);
    connect(generate, &QPushButton::clicked, this, [this] { Generate(); });
    order->addWidget(generate);
    form->addRow(str::Tr(str::HelperOrder), order);
    box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    return box;
}

CouponLayoutPlan CCouponLayoutDlg::HelperPlan() const {
    CouponLayoutPlan p;
    p.boards = m_planBoards->value();
    p.boardsAcross = m_planAcross->value();
    Point step, pitch;
    // Both pairs are read here without any checks. Generate passes the whole plan through
    // CheckLayoutPlan before using it.
    ReadPair(m_planBoardStep->text().toStdString(), &step);
    ReadPair(m_planPitch->text().toStdString(), &pitch);
    p.boardStepX = step.x;
    p.boardStepY = step.y;
    p.columns = m_planColumns->value();
    p.rows = m_planRows->value();
    p.pitchX = pitch.x;
    p.pitchY = pitch.y;
    p.order = m_planOrder->currentIndex() == 1 ? NumberOrder::Down : NumberOrder::Across;
    // The count of numbers follows the board on show: the bonus set size for the bonus board,
    // otherwise the highest main number.
    p.numbers = m_showingBonus ? m_def.BonusSetSize : m_def.HighestNumber;
    return p;
}

void CCouponLayoutDlg::SetHelperPlan(const CouponLayoutPlan& p) {
    m_planBoards->setValue(p.boards);
    m_planAcross->setValue(p.boardsAcross);
    m_planBoardStep->setText(Q(PairText(p.boardStepX, p.boardStepY)));
    m_planColumns->setValue(p.columns);
    m_planRows->setValue(p.rows);
    m_planPitch->setText(Q(PairText(p.pitchX, p.pitchY)));
    m_planOrder->setCurrentIndex(p.order == NumberOrder::Down ? 1 : 0);
}

bool CCouponLayoutDlg::Generate() {
    const CouponLayoutPlan plan = HelperPlan();
    // When CheckLayoutPlan rejects a plan, its reason is shown and every field is left untouched.
    if (auto reason = CheckLayoutPlan(plan)) {
        m_prompt.Tell(*reason, Icon::Warning);
        return false;
    }
    // Positions typed by hand past the plan's numbers and boards are kept.
    TakeBoard(false);
    // TakeBoard first stores hand edits into the board on show, so GenerateLayout works on a board
    // that includes them. ShowBoard then puts the result back into the texts.
    GenerateLayout(plan, Shown());
    ShowBoard(m_showingBonus);
    // Boards per coupon follows the board count of the plan.
    m_boardsPerCoupon->setText(QString::number(plan.boards));
    return true;
}

LotteryDef CCouponLayoutDlg::Sketch() const {
    // The work is done on a copy, so the picture can follow half-typed fields without changing
    // m_def.
    LotteryDef def = m_def;
    CouponLayout& c = def.Coupon;
    BoardLayout& board = m_showingBonus ? c.bonusBoard : c.mainBoard;
    // With a required count of 0, no number has to be complete.
    for (int col = 0; col < 3; ++col)
        ReadPositionLines(m_numberTexts[col]->toPlainText().toStdString(), col * 20 + 1, 20, 0,
                          board.numberPositions);
    ReadBoardLines(m_boards->toPlainText().toStdString(), board.boardPositions);
    // The value is clamped into 0 to MaxBoardsPerCoupon. Text that is not a number reads as 0
    // through toInt.
    c.boardsPerCoupon = std::clamp(m_boardsPerCoupon->text().trimmed().toInt(), 0, MaxBoardsPerCoupon);
    Point size, margins, block;
    // Each pair changes the sketch only when it reads fully; otherwise the value taken from m_def
    // stands.
    if (ReadPair(m_size->text().toStdString(), &size) == PairStatus::Ok)
        c.CouponDimensions = {size.x, size.y};
    if (ReadPair(m_margins->text().toStdString(), &margins) == PairStatus::Ok)
        c.mainBoard.TopLeftMargins = c.bonusBoard.TopLeftMargins = {margins.x, margins.y};
    // The block is stored as (y, x), the order the file uses.
    if (ReadPair(m_block->text().toStdString(), &block) == PairStatus::Ok) c.Block = {block.y, block.x};
    return def;
}

void CCouponLayoutDlg::UpdatePicture() {
    // The picture is drawn only when it and the fields Sketch reads exist.
    if (m_picture && m_boardsPerCoupon && m_block) m_picture->SetLayout(Sketch());
}

void CCouponLayoutDlg::SetPrint(TestCouponPrinter print) {
    m_print = std::move(print);
    // An empty function disables the button again.
    m_printButton->setEnabled(bool(m_print));
}

void CCouponLayoutDlg::ShowBoard(bool bonus) {
    // The flag is set first, because Shown picks the board by it.
    m_showingBonus = bonus;
    const BoardLayout& board = Shown();
    for (int col = 0; col < 3; ++col)
        m_numberTexts[col]->setPlainText(Q(PositionLines(board.numberPositions, col * 20 + 1, 20)));
    m_boards->setPlainText(Q(BoardLines(board.boardPositions)));
}

bool CCouponLayoutDlg::TakeBoard(bool check) {
    // These are the numbers the board uses: the bonus set size on a separate bonus board, none for
    // a bonus board without its own set, otherwise the highest main number.
    const int used = m_showingBonus ? (m_def.SeparateBonusSet ? m_def.BonusSetSize : 0) : m_def.HighestNumber;
    // The count is capped at 60, the number of lines in the three columns, and without check
    // nothing is required. For example, a checked 49-number lottery requires numbers 1 to 49.
    const int required = check ? std::min(used, 60) : 0;
    BoardLayout& board = Shown();
    // The first column that fails shows its message and takes the focus. Columns already read stay
    // stored in m_def.
    for (int col = 0; col < 3; ++col) {
        if (auto error = ReadPositionLines(m_numberTexts[col]->toPlainText().toStdString(), col * 20 + 1, 20,
                                           required, board.numberPositions)) {
            m_prompt.Tell(*error, Icon::Warning);
            m_numberTexts[col]->setFocus();
            return false;
        }
    }
    // The board lines are read without checks, even when check is set.
    ReadBoardLines(m_boards->toPlainText().toStdString(), board.boardPositions);
    return true;
}

bool CCouponLayoutDlg::Apply() {
    // The board on show is taken with checks. The other board was stored when the view last
    // switched away from it.
    if (!TakeBoard(true)) return false;
    CouponLayout& c = m_def.Coupon;
    bool ok = false;
    const int boards = m_boardsPerCoupon->text().trimmed().toInt(&ok);
    // Accepts 0 to 14 boards, the same upper bound the helper's board spin box uses.
    if (!ok || boards < 0 || boards > 14) {
        m_prompt.Tell(fmt::sprintf(msg::InvalidBoardsPerCoupon, ok ? boards : 0), Icon::Warning);
        m_boardsPerCoupon->setFocus();
        return false;
    }
    struct PairField {
        QLineEdit* edit;
        const char* missing;
        Point value;
    };
    PairField pairs[] = {{m_block, msg::BlockYMissing, {}},
                         {m_margins, msg::MarginsYMissing, {}},
                         {m_size, msg::DimensionsYMissing, {}},
                         {m_numberPosition, msg::CouponNumberYMissing, {}}};
    // Only a pair missing its y value stops Apply, and focus moves to that field.
    for (auto& p : pairs) {
        if (ReadPair(p.edit->text().toStdString(), &p.value) == PairStatus::MissingY) {
            m_prompt.Tell(p.missing, Icon::Warning);
            p.edit->setFocus();
            return false;
        }
    }
    // The coupon fields in m_def are not written until every check has passed, so a refused Apply
    // changes only the board positions TakeBoard stored.
    c.boardsPerCoupon = boards;
    c.Block = {pairs[0].value.y, pairs[0].value.x};
    // One margin for the whole board area: both boards carry it.
    c.mainBoard.TopLeftMargins = {pairs[1].value.x, pairs[1].value.y};
    c.bonusBoard.TopLeftMargins = c.mainBoard.TopLeftMargins;
    c.CouponDimensions = {pairs[2].value.x, pairs[2].value.y};
    // x goes into the low 16 bits and y into the high 16 bits, the reverse of the split in the
    // constructor. For example, x -2 and y 5 give 0x0005FFFE.
    c.CouponNumber = static_cast<std::int32_t>(
        (static_cast<std::uint32_t>(static_cast<std::uint16_t>(pairs[3].value.y)) << 16) |
        static_cast<std::uint16_t>(pairs[3].value.x));
    c.printCouponNumber = m_printNumber->isChecked() ? 1 : 0;
    // Only the low byte of the first character's code is kept.
    c.printCharacter = m_char->text().isEmpty() ? 0 : m_char->text().at(0).unicode() & 0xFF;
    // All 60 boxes are written, whatever the lottery's highest number.
    for (int n = 1; n <= 60; ++n)
        c.outerFlags[n] = m_outer[static_cast<std::size_t>(n - 1)]->isChecked() ? 1 : 0;
    // The outer-group sizes are computed from the flags just stored, so this call must come after
    // the loop.
    ComputeOuterGroupSizes(m_def);
    return true;
}

void CCouponLayoutDlg::ShowPreview() {
    // A sketch of the coupon as the fields now stand: the outline and a mark at every number of every board.
    if (!Apply()) return;
    const CouponLayout& c = m_def.Coupon;
    // A size below 1 is raised to 1, which keeps the scale divisions away from zero.
    const double w = std::max(1, c.CouponDimensions[0]), h = std::max(1, c.CouponDimensions[1]);
    // One scale for both axes keeps the coupon's proportions within 560 by 420 pixels. For
    // example, a 200 by 100 coupon scales by min(2.8, 4.2) = 2.8 into a 562 by 282 pixmap.
    const double scale = std::min(560.0 / w, 420.0 / h);
    QPixmap picture(static_cast<int>(w * scale) + 2, static_cast<int>(h * scale) + 2);
    picture.fill(Qt::white);
    {
        QPainter p(&picture);
        p.setPen(Qt::black);
        p.drawRect(0, 0, picture.width() - 1, picture.height() - 1);
        const auto marks = [&](const BoardLayout& board, int count, const QColor& colour) {
            p.setBrush(colour);
            // With 0 boards per coupon, one board is still drawn.
            for (int b = 0; b < std::max(1, c.boardsPerCoupon); ++b)
                for (int n = 1; n <= count && n <= 100; ++n) {
                    // A mark's position adds the board margin, the board's offset on the coupon
                    // and the number's offset within the board.
                    const double x = board.TopLeftMargins[0] + board.boardPositions[2 * b] +
                                     board.numberPositions[2 * (n - 1)];
                    const double y = board.TopLeftMargins[1] + board.boardPositions[2 * b + 1] +
                                     board.numberPositions[2 * (n - 1) + 1];
                    // Block holds (y, x), so index 1 gives the width. Each mark is at least 2
                    // pixels in each direction.
                    p.drawRect(QRectF(x * scale, y * scale, std::max(2.0, c.Block[1] * scale),
                                      std::max(2.0, c.Block[0] * scale)));
                }
        };
        marks(c.mainBoard, m_def.HighestNumber, Qt::black);
        // Bonus marks are drawn in red, and only for a separate bonus set.
        if (m_def.SeparateBonusSet) marks(c.bonusBoard, m_def.BonusSetSize, Qt::red);
    }
    QDialog preview(this);
    preview.setWindowTitle(str::Tr(str::CouponTitle));
    auto* l = new QVBoxLayout(&preview);
    auto* label = new QLabel(&preview);
    label->setPixmap(picture);
    l->addWidget(label);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Close, &preview);
    connect(box, &QDialogButtonBox::rejected, &preview, &QDialog::reject);
    l->addWidget(box);
    // The preview runs modally, and the dialog lives on this stack frame until it closes.
    preview.exec();
}

}  // namespace tessor
