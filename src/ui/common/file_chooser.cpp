/*
 * Wraps QFileDialog for the FileChooser interface. OpenFile runs a modal dialog that takes only
 * existing files. SaveFile and SaveFileNoReplaceQuestion both go through SaveFileAsked, which
 * differ only in whether the dialog confirms replacing a file. Each returns the first selected
 * path, or an empty string on cancel or when nothing was selected.
 */
#include "ui/common/file_chooser.h"

#include <QFileDialog>
#include <QFileInfo>

namespace tessor {

QString CQtFileChooser::OpenFile(QWidget* parent, const QString& title, const QString& folder,
                                 const QString& filter, const QString& defaultSuffix) {
    QFileDialog dlg(parent, title, folder, filter);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setDefaultSuffix(defaultSuffix);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
    return dlg.selectedFiles().constFirst();
}

QString CQtFileChooser::SaveFile(QWidget* parent, const QString& title, const QString& proposed,
                                 const QString& filter, const QString& defaultSuffix) {
    return SaveFileAsked(parent, title, proposed, filter, defaultSuffix, true);
}

QString CQtFileChooser::SaveFileNoReplaceQuestion(QWidget* parent, const QString& title, const QString& proposed,
                                                  const QString& filter, const QString& defaultSuffix) {
    return SaveFileAsked(parent, title, proposed, filter, defaultSuffix, false);
}

QString CQtFileChooser::SaveFileAsked(QWidget* parent, const QString& title, const QString& proposed,
                                      const QString& filter, const QString& defaultSuffix, bool askReplace) {
    const QFileInfo info(proposed);
    // The dialog starts in the proposed path's folder. The proposed file name goes into the name
    // field later, after the filter handler is connected.
    QFileDialog dlg(parent, title, info.absolutePath(), filter);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    // The option is the inverse of askReplace. Without the question, the dialog accepts an
    // existing file silently and the caller must ask.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, !askReplace);
    dlg.setDefaultSuffix(defaultSuffix);
    // A name typed without an extension takes the one of the kind of file chosen ("CSV files (*.csv)").
    QObject::connect(&dlg, &QFileDialog::filterSelected, &dlg, [&dlg, defaultSuffix](const QString& chosen) {
        // Example: "CSV files (*.csv)" leaves "csv)" after "(*.", and section up to ')' gives
        // "csv". "Images (*.png *.jpg)" gives "png *.jpg", which holds a space, and "(*.*)" gives
        // "*". In both of those cases the caller's default suffix is kept.
        const qsizetype star = chosen.indexOf(QLatin1String("(*."));
        const QString suffix = star < 0 ? QString() : chosen.mid(star + 3).section(QLatin1Char(')'), 0, 0);
        const bool single = !suffix.isEmpty() && !suffix.contains(QLatin1Char(' ')) && suffix != QLatin1String("*");
        dlg.setDefaultSuffix(single ? suffix : defaultSuffix);
    });
    dlg.selectFile(info.fileName());
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
    return dlg.selectedFiles().constFirst();
}

}  // namespace tessor
