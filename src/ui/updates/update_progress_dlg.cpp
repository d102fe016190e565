/*
 * Drives an UpdateJob from a zero-interval timer. On each tick it runs Step until Step reports no
 * more work or about 30 ms have passed, then refreshes the name and draws-read labels. Run starts
 * the timer and blocks in exec, and when Step returns false the dialog marks itself done and
 * accepts. Stop, Escape and the close box only disable the button and ask the job to stop, so the
 * dialog still closes through the job ending.
 */
#include "ui/updates/update_progress_dlg.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "net/messages.h"
#include "net/update_view.h"
#include "ui/common/engine_text.h"
#include "ui/common/strings.h"
#include "ui/updates/updates_strings.h"

namespace tessor {

CUpdateProgressDlg::CUpdateProgressDlg(UpdateJob& job, QWidget* parent) : QDialog(parent), m_job(job) {
    setWindowTitle(QString::fromStdString(job.Title()));
    setModal(true);
    auto* label = new QLabel(QString::fromStdString(job.Label()), this);
    m_name = new QLabel(this);
    QFont bold = m_name->font();
    bold.setBold(true);
    m_name->setFont(bold);
    m_name->setMinimumWidth(m_name->fontMetrics().averageCharWidth() * 40);
    m_count = new QLabel(this);
    m_stop = new QPushButton(str::TrEngine(msg::StopButton), this);
    connect(m_stop, &QPushButton::clicked, this, [this] {
        m_stop->setEnabled(false);
        m_job.Stop();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_stop);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_name);
    layout->addWidget(m_count);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    m_timer = new QTimer(this);
    m_timer->setInterval(0);
    connect(m_timer, &QTimer::timeout, this, &CUpdateProgressDlg::Steps);
    ShowState();
}

void CUpdateProgressDlg::Run() {
    m_timer->start();
    exec();
}

void CUpdateProgressDlg::reject() {
    // Before the job ends, a reject never closes the window, so exec does not return while the job
    // is still running.
    if (m_done) {
        QDialog::reject();
        return;
    }
    m_stop->setEnabled(false);
    m_job.Stop();
}

void CUpdateProgressDlg::Steps() {
    // A step may wait for the server in a nested event loop; the timer must not start another meanwhile.
    if (m_inStep || m_done) return;
    m_inStep = true;
    QElapsedTimer slice;
    slice.start();
    bool more = true;
    while (more && slice.elapsed() < 30) more = m_job.Step();
    m_inStep = false;
    ShowState();
    if (!more) {
        // m_done is set before accepting, so any later tick or reject does nothing further.
        m_done = true;
        m_timer->stop();
        accept();
    }
}

void CUpdateProgressDlg::ShowState() {
    m_name->setText(QString::fromStdString(m_job.LotteryName()));
    m_count->setText(str::Format(str::DrawsRead, m_job.RecordsRead()));
}

}  // namespace tessor
