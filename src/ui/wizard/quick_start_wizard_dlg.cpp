/*
 * Implements the seven-page wizard and the dialog that chooses hot/cold or winning filters.
 * SetPage clamps the page, sets the caption and text, and calls UpdateWizardButtons, which asks
 * the caller's callbacks whether the page's action exists and can run now. RunWizardAction
 * disables the wizard, runs the action, then calls WaitForAction. That method spins a local loop
 * until no other modal window is up and busy() is false, and drops the wizard's modality while
 * work runs. RunModal uses its own event loop, ended by finished, so the modality can change
 * mid-run.
 */
#include "ui/wizard/quick_start_wizard_dlg.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <iterator>
#include <span>

#include "ui/common/dialog_place.h"
#include "ui/common/pictures.h"
#include "ui/wizard/wizard_strings.h"

namespace tessor {

namespace {

// Any page other than 0 to 5, including a negative one, falls to page 6. SetPage's clamp keeps
// m_page within 0 to 6.
std::span<const char* const> PageLines(int page) {
    switch (page) {
        case 0:
            return str::WizardPage0;
        case 1:
            return str::WizardPage1;
        case 2:
            return str::WizardPage2;
        case 3:
            return str::WizardPage3;
        case 4:
            return str::WizardPage4;
        case 5:
            return str::WizardPage5;
        default:
            return str::WizardPage6;
    }
}

// Rows of the page text: the longest page has eleven, and twelve are kept.
constexpr int TextRows = 12;

}  // namespace

CQuickStartWizardDlg::CQuickStartWizardDlg(WizardActions actions, QWidget* parent)
    : QDialog(parent), m_actions(std::move(actions)) {
    setWindowTitle(str::Tr(str::WizardTitle));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_action = new QToolButton(this);
    m_action->setProperty("ctrlId", int(ActionId));
    m_action->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_action->setIcon(ProgramIcon());
    m_action->setIconSize(QSize(64, 64));
    const QFontMetrics fm(font());
    // The width is at least 96, or twice the word's advance if that is more: a 50-pixel word gives
    // 100. The height is 64 for the icon plus five font heights, so 144 with a 16-pixel font.
    m_action->setMinimumSize(std::max(96, fm.horizontalAdvance(QStringLiteral("Builder")) * 2),
                             64 + 5 * fm.height());
    m_action->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_action, &QToolButton::clicked, this, &CQuickStartWizardDlg::RunWizardAction);

    m_text = new QLabel(this);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setTextFormat(Qt::PlainText);
    // Twelve line spacings, for example 12 × 17 = 204 pixels, so the label keeps one height on
    // every page.
    m_text->setMinimumHeight(TextRows * fm.lineSpacing());
    // The widest translated row of all seven pages, plus 8 pixels, fixes the width, so switching
    // pages never resizes the dialog.
    int widest = 0;
    for (int page = 0; page < PageCount; ++page)
        for (const char* line : PageLines(page))
            widest = std::max(widest, fm.horizontalAdvance(str::Tr(line)));
    m_text->setMinimumWidth(widest + 8);

    m_back = new QPushButton(str::Tr(str::WizardBack), this);
    m_back->setProperty("ctrlId", int(BackId));
    m_next = new QPushButton(str::Tr(str::WizardNext), this);
    m_next->setProperty("ctrlId", int(NextId));
    m_finish = new QPushButton(str::Tr(str::WizardFinish), this);
    // Without this, the focused push button would become the default and Enter would press it.
    for (auto* b : {m_back, m_next, m_finish}) b->setAutoDefault(false);
    // Out-of-range steps are caught by SetPage's clamp.
    connect(m_back, &QPushButton::clicked, this, [this] { SetPage(m_page - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { SetPage(m_page + 1); });
    // "&Finish" is the dialog's cancel button: it closes the wizard and leaves done what was done.
    connect(m_finish, &QPushButton::clicked, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(m_action, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addWidget(m_text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_back);
    buttons->addWidget(m_next);
    buttons->addSpacing(12);
    buttons->addWidget(m_finish);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    // Fills the first caption, text and button states before the first show.
    SetPage(0);
}

void CQuickStartWizardDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Placed only on the first show. Later shows, such as WaitForAction's hide and show, keep the
    // current position.
    if (!m_placed) PlaceLowInFrame(this);
    m_placed = true;
}

QString CQuickStartWizardDlg::PageText() const {
    QStringList rows;
    // Empty entries become blank rows and are not passed to Tr.
    for (const char* line : PageLines(m_page)) rows << (*line ? str::Tr(line) : QString());
    return rows.join(QLatin1Char('\n'));
}

void CQuickStartWizardDlg::SetPage(int page) {
    // For example, SetPage(7) gives page 6 and SetPage(-1) gives page 0.
    m_page = std::clamp(page, 0, PageCount - 1);
    const char* caption = str::WizardCaptions[m_page];
    // Page 3's caption is empty. The two newlines keep the button text three lines tall, like the
    // other captions.
    m_action->setText(*caption ? str::Tr(caption) : QStringLiteral("\n\n"));
    m_text->setText(PageText());
    UpdateWizardButtons();
}

void CQuickStartWizardDlg::UpdateWizardButtons() {
    const auto index = static_cast<std::size_t>(m_page);
    // A page whose command cannot run now (or does not exist) keeps its button disabled.
    const bool available =
        m_actions.run[index] && (!m_actions.available[index] || m_actions.available[index]());
    // Page 3 is always disabled, whatever callbacks it has.
    m_actionDisabled = m_page == 3 || !available;
    m_action->setEnabled(!m_actionDisabled);
    m_back->setEnabled(m_page != 0);
    m_next->setEnabled(m_page != PageCount - 1);
    // On the first and last page the focus goes to the one stepping button that is still enabled.
    if (m_page == 0) m_next->setFocus();
    if (m_page == PageCount - 1) m_back->setFocus();
    update();
}

void CQuickStartWizardDlg::RunWizardAction() {
    // Checked again here because the method is public and can be called while the button is
    // disabled.
    if (m_actionDisabled) return;
    const auto& run = m_actions.run[static_cast<std::size_t>(m_page)];
    if (!run) return;
    // The whole wizard takes no input while the action and its dialogs run. The buttons are
    // refreshed afterwards because the action may have changed what can run.
    setEnabled(false);
    run();
    WaitForAction();
    setEnabled(true);
    UpdateWizardButtons();
}

void CQuickStartWizardDlg::RunModal() {
    SetPage(0);
    // ApplicationModal plus a local loop, rather than exec, lets WaitForAction change the modality
    // while the wizard is up. Finish and the close box both emit finished through reject.
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    show();
    loop.exec();
}

void CQuickStartWizardDlg::WaitForAction() {
    auto otherModal = [this] {
        QWidget* modal = QApplication::activeModalWidget();
        return modal && modal != this;
    };
    auto busy = [this] { return m_actions.busy && m_actions.busy(); };
    // An action that ended synchronously, with no dialog left open, returns at once.
    if (!otherModal() && !busy()) return;
    // A modal wizard would block the progress dialogs of a build or reduction.
    const bool wasModal = isVisible() && windowModality() != Qt::NonModal;
    const Qt::WindowModality modality = windowModality();
    // A visible window's modality only takes effect after it is hidden and shown again. Modality
    // is dropped only when work is running, not when just another modal window is open.
    if (busy() && wasModal) {
        hide();
        setWindowModality(Qt::NonModal);
        show();
    }
    QEventLoop loop;
    QTimer poll;
    // Checks every 50 ms and quits once no other modal window is active and no work is busy. The
    // locals captured by reference outlive the loop.
    connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!otherModal() && !busy()) loop.quit();
    });
    poll.start(50);
    loop.exec();
    // Restores the saved modality, again through hide and show.
    if (windowModality() != modality) {
        hide();
        setWindowModality(modality);
        show();
    }
}

CGroupFiltersChoiceDlg::CGroupFiltersChoiceDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(str::Tr(str::GroupFiltersTitle));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QStringList rows;
    // The texts are read in pairs: each pair's halves are joined by a newline, and the pairs are
    // separated by a blank line. Six entries give three paragraphs, so the array must have an even
    // length.
    for (std::size_t i = 0; i < std::size(str::GroupFiltersText); i += 2)
        rows << str::Tr(str::GroupFiltersText[i]) + QLatin1Char('\n') + str::Tr(str::GroupFiltersText[i + 1]);
    auto* text = new QLabel(rows.join(QStringLiteral("\n\n")), this);
    text->setTextFormat(Qt::PlainText);
    m_hotCold = new QPushButton(str::Tr(str::GroupFiltersHotCold), this);
    m_winning = new QPushButton(str::Tr(str::GroupFiltersWinning), this);
    auto* cancel = new QPushButton(str::Tr(str::Cancel), this);
    // Enter chooses Winning.
    m_winning->setDefault(true);
    connect(m_hotCold, &QPushButton::clicked, this, [this] {
        m_choice = HotCold;
        accept();
    });
    connect(m_winning, &QPushButton::clicked, this, [this] {
        m_choice = Winning;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_hotCold);
    buttons->addWidget(m_winning);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(buttons);
}

int CGroupFiltersChoiceDlg::Run() {
    // Reset on each run, so Escape or the close box, which give Rejected, always return Cancelled.
    m_choice = Cancelled;
    return exec() == QDialog::Accepted ? m_choice : int(Cancelled);
}

}  // namespace tessor
