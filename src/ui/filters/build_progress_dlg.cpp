#include "ui/filters/build_progress_dlg.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/filters/filters_strings.h"

namespace tessor {

CProgressBarArea::CProgressBarArea(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CProgressBarArea::SetPercent(int percent) {
    percent = std::clamp(percent, 0, 100);
    if (percent == m_percent) return;
    m_percent = percent;
    update();
}

QSize CProgressBarArea::sizeHint() const {
    const QFontMetrics fm(font());
    return {fm.averageCharWidth() * 36, fm.height() + 8};
}

void CProgressBarArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    p.fillRect(rect(), palette().base());
    const int filled = (rect().width() - 2) * m_percent / 100;
    const QRect bar(1, 1, filled, rect().height() - 2);
    p.fillRect(bar, palette().highlight());
    p.setPen(palette().mid().color());
    p.drawRect(frame);
    // The figure reads in the highlight's text colour over the filled part and in the ordinary colour
    // beyond it.
    const QString text = QString::asprintf(str::PercentDone, m_percent);
    p.setPen(palette().text().color());
    p.drawText(rect(), Qt::AlignCenter, text);
    p.setClipRect(bar);
    p.setPen(palette().highlightedText().color());
    p.drawText(rect(), Qt::AlignCenter, text);
}

CBuildProgressDlg::CBuildProgressDlg(bool assessment, const QString& lineCountText, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(str::Tr(str::BuildingLines));
    setModal(false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_title = new QLabel(str::Format(str::CheckingLines, lineCountText.toStdString()), this);
    auto* label = new QLabel(str::Tr(assessment ? str::CheckingLine : str::MatchingLinesFound), this);
    m_count = new QLabel(QStringLiteral("0"), this);
    m_count->setObjectName(QStringLiteral("count"));
    m_count->setMinimumWidth(QFontMetrics(m_count->font()).horizontalAdvance(QStringLiteral("00,000,000")));
    m_bar = new CProgressBarArea(this);
    m_stop = new QPushButton(str::Tr(assessment ? str::Cancel : str::StopBuild), this);
    m_stop->setDefault(true);
    connect(m_stop, &QPushButton::clicked, this, &CBuildProgressDlg::AskStop);

    auto* countRow = new QHBoxLayout;
    countRow->addWidget(label);
    countRow->addWidget(m_count);
    countRow->addStretch(1);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_stop);
    buttonRow->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addLayout(countRow);
    layout->addWidget(m_bar);
    layout->addSpacing(4);
    layout->addLayout(buttonRow);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CBuildProgressDlg::SetProgress(int percent, const QString& foundText) {
    m_count->setText(foundText);
    m_bar->SetPercent(std::min(percent, 100));
}

void CBuildProgressDlg::AskStop() {
    if (!m_stopAsked) {
        m_stopAsked = true;
        m_stop->setEnabled(false);
    }
    emit StopRequested();
}

void CBuildProgressDlg::reject() {
    // Escape stops the run; the dialog goes when the run has ended.
    AskStop();
}

void CBuildProgressDlg::closeEvent(QCloseEvent* event) {
    event->ignore();
    AskStop();
}

}  // namespace tessor
