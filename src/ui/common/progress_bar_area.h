#pragma once
// The bar of the progress dialogs of a build and of a reduction.

#include <QWidget>

namespace tessor {

// The bar area: filled from the left to the percentage in the highlight colour, "%d%%" centred over it.
class CProgressBarArea final : public QWidget {
    Q_OBJECT
  public:
    explicit CProgressBarArea(QWidget* parent = nullptr);
    void SetPercent(int percent);
    int Percent() const { return m_percent; }
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int m_percent = 0;
};

}  // namespace tessor
