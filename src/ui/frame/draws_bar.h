#pragma once
// The draws tool bar: "Use:" chooses how many recent draws the statistics count over; "Draws from" and
// "to" choose a range of dates to load, and "Total draws:" shows how many were loaded.

#include <QWidget>

#include "lottery/workspace.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tessor {

class CDrawsBar final : public QWidget {
    Q_OBJECT
  public:
    explicit CDrawsBar(QWidget* parent = nullptr);

    // Shows the bar's data; sends no signals.
    void Show(const DrawsBar& bar);
    // The date controls and their labels.
    void SetDatesEnabled(bool enabled);

    QComboBox* UseList() const { return m_use; }
    QPushButton* SelectDatesButton() const { return m_selectDates; }
    QComboBox* FromList() const { return m_from; }
    QComboBox* ToList() const { return m_to; }
    QLabel* TotalDraws() const { return m_total; }

  signals:
    void UseSelected(int position);
    void FromSelected(int index);
    void ToSelected(int index);
    void SelectDatesClicked();

  private:
    QComboBox* m_use = nullptr;
    QPushButton* m_selectDates = nullptr;
    QLabel* m_fromLabel = nullptr;
    QComboBox* m_from = nullptr;
    QLabel* m_toLabel = nullptr;
    QComboBox* m_to = nullptr;
    QLabel* m_totalLabel = nullptr;
    QLabel* m_total = nullptr;
    bool m_filling = false;
};

}  // namespace tessor
