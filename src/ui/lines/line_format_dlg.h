#pragma once
// "Select Line Format": how copied or written lines separate their numbers - commas (the default), dashes or
// blanks, each shown with its example.

#include <QDialog>

#include <array>
#include <optional>

#include "build/delimited_lines.h"

class QRadioButton;

namespace tessor {

class CLineFormatDlg final : public QDialog {
    Q_OBJECT
  public:
    explicit CLineFormatDlg(QWidget* parent = nullptr);
    // The format chosen with OK; none when the dialog was closed.
    std::optional<LineFormat> Run();
    LineFormat Format() const;
    QRadioButton* Option(LineFormat format) const { return m_options[static_cast<std::size_t>(format)]; }

  private:
    std::array<QRadioButton*, 3> m_options{};
};

}  // namespace tessor
