#pragma once
// The dialogs of a reduction: "Building Reduced List" (modeless, while the worker runs: the target, a scan
// bar, a passes bar, the best size so far with its coverage rows, "&Stop") and "List Reduction Results"
// (modeless, at the end; also the "Line Statistics Results" of an assessed list).

#include <QDialog>

#include <cstdint>
#include <vector>

#include "reduce/coverage.h"
#include "reduce/reducer.h"
#include "reduce/reduction_results.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace tessor {

class CProgressBarArea;

// The coverage rows of both dialogs: percentage, row text and "%d correct." in three columns.
class CCoverageRows final : public QWidget {
    Q_OBJECT
  public:
    // Rows for numbersDrawn down to 2 correct.
    CCoverageRows(int numbersDrawn, QWidget* parent = nullptr);
    void SetRows(const std::vector<CoverageRow>& rows);
    // The row for so many correct as one line (cells joined by blanks), empty when hidden or unknown.
    QString RowText(int correct) const;
    int RowCount() const { return int(m_rows.size()); }

  private:
    struct Row {
        int correct;
        QLabel* percent;
        QLabel* text;
        QLabel* level;
    };
    std::vector<Row> m_rows;
};

class CReducingDlg final : public QDialog {
    Q_OBJECT
  public:
    CReducingDlg(const ReductionTarget& target, int numbersDrawn, std::int64_t fullCount,
                 QWidget* parent = nullptr);

    void SetScanPercent(int percent);
    void SetPassesPercent(int percent);
    void SetBest(std::int64_t count, const CoverageStats& stats);

    QLabel* TargetLabel() const { return m_target; }
    QLabel* OptimisingLabel() const { return m_optimising; }
    QLabel* SizeLabel() const { return m_size; }
    QProgressBar* ScanBar() const { return m_scan; }
    CProgressBarArea* PassesBar() const { return m_passes; }
    QPushButton* StopButton() const { return m_stop; }
    CCoverageRows* Rows() const { return m_rows; }
    bool StopAsked() const { return m_stopAsked; }

  signals:
    void StopRequested();

  protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void AskStop();

    int m_numbersDrawn;
    std::int64_t m_fullCount;
    QLabel* m_target = nullptr;
    QLabel* m_optimising = nullptr;
    QLabel* m_size = nullptr;
    QProgressBar* m_scan = nullptr;
    CProgressBarArea* m_passes = nullptr;
    QPushButton* m_stop = nullptr;
    CCoverageRows* m_rows = nullptr;
    bool m_stopAsked = false;
};

class CReductionResultsDlg final : public QDialog {
    Q_OBJECT
  public:
    CReductionResultsDlg(const ReductionResultsTexts& texts, int numbersDrawn, QWidget* parent = nullptr);

    // The texts as shown, a label and its value joined by a tab, then the rows and the summary line.
    QStringList Lines() const;
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* GuaranteeButton() const { return m_guarantee; }

  private:
    std::vector<std::pair<QLabel*, QLabel*>> m_figures;
    CCoverageRows* m_rows = nullptr;
    QLabel* m_summary = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_guarantee = nullptr;
};

}  // namespace tessor
