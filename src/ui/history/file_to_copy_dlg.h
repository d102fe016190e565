#pragma once
// "File to Copy": which kind of working file to copy.

#include <QDialog>

#include <array>

#include "lottery/working_file.h"

class QRadioButton;

namespace tessor {

class CFileToCopyDlg final : public QDialog {
    Q_OBJECT
  public:
    explicit CFileToCopyDlg(QWidget* parent = nullptr);
    WorkingFileKind Kind() const;
    QRadioButton* Option(WorkingFileKind kind) const { return m_options[static_cast<std::size_t>(kind)]; }

  private:
    std::array<QRadioButton*, 4> m_options{};
};

}  // namespace tessor
