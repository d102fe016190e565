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
    QFileDialog dlg(parent, title, info.absolutePath(), filter);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setOption(QFileDialog::DontConfirmOverwrite, !askReplace);
    dlg.setDefaultSuffix(defaultSuffix);
    dlg.selectFile(info.fileName());
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
    return dlg.selectedFiles().constFirst();
}

}  // namespace tessor
