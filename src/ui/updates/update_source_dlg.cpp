/*
 * Builds the dialog that sets where update data are downloaded from and how long each file may
 * take. It has a line edit for the location, a spin box for the per-file deadline, OK and Cancel,
 * and a button that puts back the bundled source. IsUsableUpdateSource runs again on every text
 * change, so OK stays disabled while the text is not a usable location. The caller may call
 * SetDeadlineSeconds before showing the dialog, then reads Source and DeadlineSeconds after it
 * closes.
 */
#include "ui/updates/update_source_dlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/qt_http_source.h"
#include "ui/common/strings.h"
#include "ui/updates/updates_strings.h"

namespace tessor {

bool IsUsableUpdateSource(const QString& text) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid()) return false;
    if (scheme == QLatin1String("file")) return url.host().isEmpty() && !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

CUpdateSourceDlg::CUpdateSourceDlg(const QString& source, const QString& bundled, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(str::Tr(str::UpdateSourceTitle));
    auto* text = new QLabel(str::Tr(str::UpdateSourceText), this);
    text->setWordWrap(true);
    m_edit = new QLineEdit(source, this);
    // Sets the minimum width to about sixty average characters, so a typical address fits without
    // scrolling.
    m_edit->setMinimumWidth(m_edit->fontMetrics().averageCharWidth() * 60);

    auto* deadlineLabel = new QLabel(str::Tr(str::UpdateSourceDeadline), this);
    m_deadline = new QSpinBox(this);
    // QSpinBox clamps any later setValue to this range, including values passed through
    // SetDeadlineSeconds.
    m_deadline->setRange(MinDownloadDeadlineSeconds, MaxDownloadDeadlineSeconds);
    m_deadline->setValue(DefaultDownloadDeadlineSeconds);
    // The label's & mnemonic moves the focus to the spin box.
    deadlineLabel->setBuddy(m_deadline);
    auto* deadlineRow = new QHBoxLayout;
    deadlineRow->addWidget(deadlineLabel);
    deadlineRow->addWidget(m_deadline);
    deadlineRow->addWidget(new QLabel(str::Tr(str::UpdateSourceSeconds), this));
    deadlineRow->addStretch();

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* useBundled = box->addButton(str::Tr(str::UpdateSourceBundled), QDialogButtonBox::ResetRole);
    // With no bundled source the button stays disabled. The lambda captures its own copy of the
    // text. Setting the text emits textChanged, so OK is checked again.
    useBundled->setEnabled(!bundled.isEmpty());
    connect(useBundled, &QPushButton::clicked, this, [this, bundled] { m_edit->setText(bundled); });
    m_ok = box->button(QDialogButtonBox::Ok);
    auto check = [this] { m_ok->setEnabled(IsUsableUpdateSource(m_edit->text())); };
    connect(m_edit, &QLineEdit::textChanged, this, check);
    // Run once here, so OK matches the initial source before any edit.
    check();
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(m_edit);
    layout->addLayout(deadlineRow);
    layout->addStretch();
    layout->addWidget(box);
    // The wrapped text needs its lines at the narrowest width; the layout alone would let the frame clip it.
    setMinimumSize(sizeHint());
}

QString CUpdateSourceDlg::Source() const {
    // Trimmed in the same way as the text IsUsableUpdateSource judged.
    return m_edit->text().trimmed();
}

void CUpdateSourceDlg::SetDeadlineSeconds(int seconds) {
    m_deadline->setValue(seconds);
}

int CUpdateSourceDlg::DeadlineSeconds() const {
    return m_deadline->value();
}

}  // namespace tessor
