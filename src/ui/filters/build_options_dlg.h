#pragma once
// "Build Options": whether the Build command offers the advanced choice or builds a reduced list, and how
// many group categories and number sets a line may fail ("fail up to" N, "and at least" M).

#include <QDialog>

#include <functional>

#include "build/build_options.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace tessor {

class CBuildOptionsDlg final : public QDialog {
    Q_OBJECT
  public:
    // categoriesSelected: categories 0..21 with a selected group; numberSets: the sets of the filter set;
    // maxCategories: the categories a line may be allowed to fail.
    CBuildOptionsDlg(const BuildOptions& options, int categoriesSelected, int numberSets, int maxCategories,
                     QWidget* parent = nullptr);

    // What the dialog shows now.
    BuildOptions Edited() const;
    void SetHelp(std::function<void()> help) { m_help = std::move(help); }

    QCheckBox* AdvancedBox() const { return m_advanced; }
    QCheckBox* ReducedBox() const { return m_reduced; }
    QRadioButton* PassAllCategoriesButton() const { return m_passAllCategories; }
    QRadioButton* FailCategoriesButton() const { return m_failCategories; }
    QSpinBox* AllowFailCategories() const { return m_allowCategories; }
    QSpinBox* MinFailCategories() const { return m_minCategories; }
    QRadioButton* PassAllSetsButton() const { return m_passAllSets; }
    QRadioButton* FailSetsButton() const { return m_failSets; }
    QSpinBox* AllowFailSets() const { return m_allowSets; }
    QSpinBox* MinFailSets() const { return m_minSets; }
    QLabel* CategoryCount() const { return m_categoryCount; }
    QLabel* SetCount() const { return m_setCount; }

  private:
    struct Group {
        QRadioButton* passAll = nullptr;
        QRadioButton* failUpTo = nullptr;
        QSpinBox* allow = nullptr;
        QSpinBox* min = nullptr;
    };
    QWidget* MakeGroup(const char* title, const char* passAll, const char* failUpTo, const char* from,
                       int allow, int min, int maxAllow, int count, Group& group, QLabel** countLabel);

    BuildOptions m_options;
    QCheckBox* m_advanced = nullptr;
    QCheckBox* m_reduced = nullptr;
    QRadioButton* m_passAllCategories = nullptr;
    QRadioButton* m_failCategories = nullptr;
    QSpinBox* m_allowCategories = nullptr;
    QSpinBox* m_minCategories = nullptr;
    QRadioButton* m_passAllSets = nullptr;
    QRadioButton* m_failSets = nullptr;
    QSpinBox* m_allowSets = nullptr;
    QSpinBox* m_minSets = nullptr;
    QLabel* m_categoryCount = nullptr;
    QLabel* m_setCount = nullptr;
    std::function<void()> m_help;
};

}  // namespace tessor
