/*
 * Shows a centred, greyed, word-wrapped note titled like the filters window. It has a minimum size
 * of 200 by 120, so it keeps a usable size as a child window.
 */
#include "ui/filters_placeholder.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ui/strings.h"

namespace tessor {

CFiltersPlaceholder::CFiltersPlaceholder(QWidget* parent) : QWidget(parent) {
    setWindowTitle(str::Tr(str::FiltersTitle));
    auto* note = new QLabel(str::Tr(str::FiltersNotYet), this);
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    note->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    setMinimumSize(200, 120);
}

}  // namespace tessor
