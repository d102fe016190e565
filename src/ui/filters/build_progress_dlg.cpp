/*
 * Shows a non-modal progress window with a line-count title, a running count and a progress bar
 * that the owner updates through SetProgress. The stop button, Escape and the window's close box
 * all go through AskStop. AskStop disables the button on the first request and emits StopRequested
 * on each one. None of these close the dialog, so the owner must close it when the run ends.
 */
#include "ui/filters/build_progress_dlg.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/filters/filters_strings.h"

namespace tessor {

CBuildProgressDlg::CBuildProgressDlg(bool assessment, const QString& lineCountText, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(str::Tr(str::BuildingLines));
    setModal(false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // The title embeds the caller's line-count text, which str::Format takes as a std::string.
    m_title = new QLabel(str::Format(str::CheckingLines, lineCountText.toStdString()), this);
    // An assessment run labels the count as the line being checked and its button as Cancel;
    // otherwise it counts matches and offers Stop Build.
    auto* label = new QLabel(str::Tr(assessment ? str::CheckingLine : str::MatchingLinesFound), this);
    m_count = new QLabel(QStringLiteral("0"), this);
    m_count->setObjectName(QStringLiteral("count"));
    // Reserves room for a count as wide as "00,000,000" so the fixed-size dialog does not grow as
    // the number lengthens.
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
    // Percentages above 100 are capped; lower values are passed through unchanged.
    m_bar->SetPercent(std::min(percent, 100));
}

void CBuildProgressDlg::AskStop() {
    // The button is disabled once, but every later request from Escape or close still emits the
    // signal.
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
    // Ignoring the event keeps the window open until the run has ended.
    event->ignore();
    AskStop();
}

}  // namespace tessor
