#pragma once
// A statistics window: a heading band with the kind's heading lines in bold above a light yellow list of
// fixed-pitch text lines. Lines beginning with "*" are category headers, shown bold without the "*".

#include <QAbstractScrollArea>
#include <QStringList>

#include <string>
#include <vector>

namespace tessor {

class CStatisticsView final : public QAbstractScrollArea {
    Q_OBJECT
  public:
    // At most this many lines of a list are shown.
    static constexpr int MaxLines = 1500;

    CStatisticsView(int kind, QWidget* parent = nullptr);

    int Kind() const { return m_kind; }
    void SetHeadings(const QStringList& headings);
    void SetLines(const std::vector<std::string>& lines);
    const QStringList& Headings() const { return m_headings; }
    const QStringList& Lines() const { return m_lines; }

    int TopLine() const { return m_topLine; }
    int LineHeight() const { return m_lineHeight; }
    int VisibleLines() const;
    int HeadingHeight() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    class HeadingBand;
    void Relayout();
    void ScrollToLine(int line);
    void ScrollToX(int x);
    void UpdateScrollBars();
    int MaxTopLine() const;
    int MaxX() const;
    int TextWidth() const;

    int m_kind = 0;
    QStringList m_headings;
    QStringList m_lines;
    QFont m_normal, m_bold;
    int m_lineHeight = 16;
    int m_charWidth = 8;
    int m_topLine = 0;
    int m_x = 0;
    int m_wheelRemainder = 0;
    bool m_updatingBars = false;
    HeadingBand* m_band = nullptr;
};

}  // namespace tessor
