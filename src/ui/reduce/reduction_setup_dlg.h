#pragma once
// "Line Set Reduction Setup": the guarantee a reduced list keeps (winning entries with so many numbers
// correct), what to optimise for and the number of passes. The Build command opens it in its build form
// (no passes to give back: "- single -", disabled); the Reduce command in its reduce form (100 passes).

#include <QDialog>

#include <array>

#include "build/build_options.h"

class QComboBox;
class QRadioButton;

namespace tessor {

class CReductionSetupDlg final : public QDialog {
    Q_OBJECT
  public:
    // passes: where the reduce form returns the passes chosen; null gives the build form.
    CReductionSetupDlg(int numbersDrawn, int highestNumber, int* passes, QWidget* parent = nullptr);

    // The numbers correct chosen, or 0 for Cancel.
    int Run();
    // The values as the dialog shows them (passes only in the reduce form).
    ReductionSetup Setup() const;

    QRadioButton* WinningEntriesButton(int i) const { return m_entries[std::size_t(i)]; }
    QRadioButton* NumbersCorrectButton(int i) const { return m_correct[std::size_t(i)]; }
    QRadioButton* MinimumEntriesButton() const { return m_minimum; }
    QRadioButton* MaximumReturnsButton() const { return m_maximum; }
    QRadioButton* StandardButton() const { return m_standard; }
    QRadioButton* OptimumButton() const { return m_optimum; }
    QComboBox* PassesList() const { return m_passesList; }

    // OK: the values are read and, in the reduce form, the passes handed back.
    void accept() override;

  private:
    void StandardChosen();

    int m_numbersDrawn;
    int* m_passes;
    ReductionSetup m_setup;
    QRadioButton* m_standard = nullptr;
    QRadioButton* m_optimum = nullptr;
    std::array<QRadioButton*, 5> m_entries{};
    std::array<QRadioButton*, 4> m_correct{};
    QRadioButton* m_minimum = nullptr;
    QRadioButton* m_maximum = nullptr;
    QComboBox* m_passesList = nullptr;
};

}  // namespace tessor
