/*
 * Offers one radio button per working-file kind with OK and Cancel, and turns the checked button
 * back into a kind by its position. Button i is kind i, so the order of the texts is what links a
 * choice to a WorkingFileKind.
 */
#include "ui/history/file_to_copy_dlg.h"

#include <QDialogButtonBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/history/history_strings.h"

namespace tessor {

CFileToCopyDlg::CFileToCopyDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(str::Tr(str::FileToCopyTitle));
    auto* layout = new QVBoxLayout(this);
    // Keep this order the same as WorkingFileKind's values: Kind and Option both cast between a
    // button's index and the enum.
    const char* texts[4] = {str::FilterFileKind, str::HistoryFileKind, str::LotteryFileKind,
                            str::LineFileKind};
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        m_options[i] = new QRadioButton(str::Tr(texts[i]), this);
        layout->addWidget(m_options[i]);
    }
    // Starting with the first button checked means a fresh dialog reports the filter kind.
    m_options[0]->setChecked(true);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);
    setMinimumWidth(fontMetrics().averageCharWidth() * 32);
}

WorkingFileKind CFileToCopyDlg::Kind() const {
    for (std::size_t i = 0; i < m_options.size(); ++i)
        if (m_options[i]->isChecked()) return static_cast<WorkingFileKind>(i);
    // Reached only when no button is checked; the answer is then the filter kind, as at the start.
    return WorkingFileKind::Filter;
}

}  // namespace tessor
