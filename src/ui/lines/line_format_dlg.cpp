/*
 * Runs a dialog with three radio buttons that pick how numbers are separated: commas, dashes or
 * blanks. Each button stands beside an example label in a fixed monospace font. A button's index
 * is taken as its LineFormat value. Run shows the dialog modally and returns Format's reading of
 * the checked button only when OK was pressed.
 */
#include "ui/lines/line_format_dlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/lines/lines_strings.h"

namespace tessor {

CLineFormatDlg::CLineFormatDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(str::Tr(str::LineFormatTitle));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* group = new QGroupBox(str::Tr(str::FormatLabel), this);
    auto* grid = new QGridLayout(group);
    // The row order must match the LineFormat values, because Format casts the checked index to a
    // LineFormat.
    const std::array<std::pair<const char*, const char*>, 3> rows = {{{str::CommaDelimited, str::CommaExample},
                                                                      {str::DashDelimited, str::DashExample},
                                                                      {str::SpaceDelimited, str::SpaceExample}}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        m_options[i] = new QRadioButton(str::Tr(rows[i].first), group);
        grid->addWidget(m_options[i], int(i), 0);
        auto* example = new QLabel(str::Tr(rows[i].second), group);
        example->setFont(QFont(QStringLiteral("monospace")));
        grid->addWidget(example, int(i), 1);
    }
    // The example column is kept wide enough for the comma example plus 8 px.
    grid->setColumnMinimumWidth(1, fontMetrics().horizontalAdvance(str::Tr(str::CommaExample)) + 8);
    m_options[0]->setChecked(true);

    // There is only OK; closing the dialog in any other way makes Run return nothing.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(str::Tr(str::OK));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

LineFormat CLineFormatDlg::Format() const {
    for (std::size_t i = 0; i < m_options.size(); ++i)
        if (m_options[i]->isChecked()) return static_cast<LineFormat>(i);
    return LineFormat::Comma;
}

std::optional<LineFormat> CLineFormatDlg::Run() {
    if (exec() != QDialog::Accepted) return std::nullopt;
    return Format();
}

}  // namespace tessor
