#pragma once
// The About box: the program's name and version.

#include <QDialog>

namespace tessor {

class CAboutDlg final : public QDialog {
    Q_OBJECT
  public:
    explicit CAboutDlg(QWidget* parent = nullptr);
    static QString VersionLine();
};

}  // namespace tessor
