#pragma once
// Holds the place of the filters window (child window 0) until that window is built, so the frame keeps
// its six child windows, their placements and their order.

#include <QWidget>

namespace tessor {

class CFiltersPlaceholder final : public QWidget {
    Q_OBJECT
  public:
    explicit CFiltersPlaceholder(QWidget* parent = nullptr);
};

}  // namespace tessor
