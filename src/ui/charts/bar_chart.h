#pragma once
// The bar chart of the winning numbers dialog: three-dimensional bars coloured by how recently their
// number was drawn, the expected count as a dotted line, the scale marks and the numbers under the bars.
// The engine gives every height and width; this widget only paints them, reports the bar under the mouse
// and the bar clicked, and lets the keyboard do the same (arrow keys move, space picks).

#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

class QPainter;

namespace tessor {

struct ChartBar {
    int count = 0;
    int colourClass = 5;  // recency class 0..5
    bool selected = false;
    QString label;  // written under the bar (every second number, every pair or triad)
};

struct ChartData {
    std::vector<ChartBar> bars;
    // The expected count: none, one value for every bar, or one value per bar (a polyline).
    std::vector<double> expected;
    bool zoomed = false;
    bool showMin = true;  // "Min %d" at the lowest bar
};

class CBarChart final : public QWidget {
    Q_OBJECT
  public:
    explicit CBarChart(QWidget* parent = nullptr);

    void SetData(ChartData data);
    const ChartData& Data() const { return m_data; }
    // Whether clicks and the space bar pick bars (the editors) or only show data (the viewer).
    void SetPickable(bool pickable) { m_pickable = pickable; }

    // Paints the chart into `area` of any device (the window, an image, a printed page); the keyboard's
    // bar is marked only on the screen. On paper the ground is white and the scale dark.
    void Render(QPainter& painter, const QRect& area, bool withFocus = false, bool onPaper = false) const;
    // The bar whose slot holds a point of the widget (the bar, its gaps and its label), -1 for none.
    int BarAt(const QPoint& pos) const;
    // The rectangle of a bar's front face in the widget (for tests and the keyboard focus).
    QRect BarFace(int index) const;
    int FocusBar() const { return m_focus; }

    QSize sizeHint() const override { return {640, 300}; }
    QSize minimumSizeHint() const override { return {320, 160}; }

  signals:
    void BarHovered(int index);  // -1: the mouse left the bars
    void BarClicked(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    struct Layout {
        QRect plot;  // the bars' area: bottom edge is the base line
        int slot = 0, face = 0, depth = 0;
        int low = 0, high = 0;
        bool upright = false;  // labels too wide for their slot read upwards
    };
    Layout LayoutFor(const QRect& area, const QFontMetrics& fm) const;
    void MoveFocus(int index);

    ChartData m_data;
    bool m_pickable = false;
    int m_focus = -1;
    int m_hover = -1;
};

}  // namespace tessor
