/*
 * Drives a WinningSetSearch from a zero-interval timer inside the modal loop. Each tick runs steps
 * for about 30 ms, then updates the remaining count and the bar, and accepts once the search is
 * done. "&Stop" rejects instead.
 */
#include "ui/charts/winning_sets_progress_dlg.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "stats/messages.h"
#include "ui/charts/charts_strings.h"

namespace tessor {

CWinningSetsProgressDlg::CWinningSetsProgressDlg(const LotteryDef& def, const DrawHistory& history, int n,
                                                 int minCount, int maxCount, QWidget* parent)
    : QDialog(parent), m_search(std::make_unique<WinningSetSearch>(def, history, n, minCount, maxCount)) {
    setWindowTitle(str::Tr(msg::LoadingWinningSets));
    auto* main = new QVBoxLayout(this);
    m_remaining = new QLabel(this);
    main->addWidget(m_remaining);
    m_bar = new QProgressBar(this);
    // The maximum is at least 1 because a 0-to-0 range would make QProgressBar show a busy
    // indicator instead of a fill.
    m_bar->setRange(0, std::max(1, m_search->Draws()));
    m_bar->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    main->addWidget(m_bar);
    m_stop = new QPushButton(str::Tr(str::WinningSetsStop), this);
    main->addWidget(m_stop, 0, Qt::AlignHCenter);
    connect(m_stop, &QPushButton::clicked, this, &QDialog::reject);
    m_timer = new QTimer(this);
    // An interval of 0 fires whenever the event loop is otherwise idle, so painting and the Stop
    // click are handled between slices.
    m_timer->setInterval(0);
    connect(m_timer, &QTimer::timeout, this, &CWinningSetsProgressDlg::Steps);
}

CWinningSetsProgressDlg::~CWinningSetsProgressDlg() = default;

bool CWinningSetsProgressDlg::Run() {
    m_remaining->setText(str::Format(str::WinningSetsRemaining, m_search->Remaining()));
    // A search that is already done returns true without showing the dialog or starting the timer.
    if (m_search->Done()) return true;
    m_timer->start();
    const bool finished = exec() == QDialog::Accepted;
    m_timer->stop();
    return finished;
}

void CWinningSetsProgressDlg::Steps() {
    // Outer draws until a slice of time is used, then back to the event loop.
    QElapsedTimer slice;
    slice.start();
    while (!m_search->Done() && slice.elapsed() < 30) m_search->Step();
    m_remaining->setText(str::Format(str::WinningSetsRemaining, m_search->Remaining()));
    // The bar counts processed draws: with 200 draws and 150 remaining it stands at 50.
    m_bar->setValue(m_search->Draws() - m_search->Remaining());
    if (m_search->Done()) {
        m_timer->stop();
        accept();
    }
}

}  // namespace tessor
