/*
 * Builds the About box. The program icon at 48 pixels sits beside a column holding the title in a
 * larger bold font, the version line and a wrapped description, all above a single OK button.
 * VersionLine is static, so the version text is available without creating the dialog. It fills
 * the translated version pattern with TESSOR_VERSION_TEXT.
 */
#include "ui/frame/about_dlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/common/pictures.h"
#include "ui/common/strings.h"

namespace tessor {

QString CAboutDlg::VersionLine() {
    return str::Format(str::VersionText, TESSOR_VERSION_TEXT);
}

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(str::Tr(str::AboutTitle));
    auto* picture = new QLabel(this);
    picture->setPixmap(ProgramIcon().pixmap(48, 48));
    picture->setAlignment(Qt::AlignTop);
    auto* name = new QLabel(str::Tr(str::AppTitle), this);
    QFont big = name->font();
    // Scales the label's current point size by 1.6. For example, 9 pt becomes 14.4 pt.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    name->setFont(big);
    auto* version = new QLabel(VersionLine(), this);
    auto* about = new QLabel(str::Tr(str::AboutText), this);
    about->setWordWrap(true);

    auto* text = new QVBoxLayout;
    text->addWidget(name);
    text->addWidget(version);
    text->addSpacing(8);
    text->addWidget(about);
    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addSpacing(8);
    // The text column takes any extra width, and the picture stays at its own size, aligned to the
    // top.
    top->addLayout(text, 1);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(box);
    // The minimum width of 360 gives the word-wrapped description room.
    setMinimumWidth(360);
}

}  // namespace tessor
