#pragma once
// Importing a published result file: the preview that shows the file as it will be read (separator,
// rows to skip, date form, one column choice per number), then the import and its report. The guess
// and the reading are the engine's; this window only lets the user correct the guess.

#include <QDialog>
#include <QString>

#include <filesystem>
#include <string>
#include <vector>

#include "lottery/result_file_import.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStandardItemModel;
class QTableView;

namespace tessor {

class Workspace;

class CResultImportDlg final : public QDialog {
    Q_OBJECT
  public:
    // `remembered`: the layout used for this lottery before, taken when it fits the file.
    CResultImportDlg(const Workspace& ws, const QString& fileName, std::vector<std::string> lines,
                     const std::string& remembered, QWidget* parent = nullptr);

    const ResultFileLayout& Layout() const { return m_layout; }
    std::size_t ColumnCount() const { return m_columnCount; }
    // For tests and the screenshots.
    QTableView* Preview() const { return m_view; }
    QComboBox* TargetCombo(int index) const { return m_targets.at(static_cast<std::size_t>(index)); }
    QComboBox* DateFormCombo() const { return m_dateForm; }
    QLabel* ProblemLabel() const { return m_problem; }
    QPushButton* ImportButton() const { return m_ok; }

  private:
    void Split();
    void Redetect();
    void FillTargets();
    void ReadTargets();
    void Refresh();
    int* TargetField(int index);

    const Workspace& m_ws;
    std::vector<std::string> m_lines;
    ResultTable m_table;
    std::size_t m_columnCount = 0;
    ResultFileLayout m_layout;
    std::vector<std::string> m_header;
    bool m_ambiguous = false;
    bool m_filling = false;

    QComboBox* m_separator = nullptr;
    QSpinBox* m_skip = nullptr;
    QComboBox* m_dateForm = nullptr;
    std::vector<QComboBox*> m_targets;  // date, [draw], numbers, bonus numbers
    QLabel* m_problem = nullptr;
    QLabel* m_count = nullptr;
    QStandardItemModel* m_model = nullptr;
    QTableView* m_view = nullptr;
    QPushButton* m_ok = nullptr;
};

// The report at the end of an import, in a window the user can read at leisure and copy from.
class CImportReportDlg final : public QDialog {
    Q_OBJECT
  public:
    CImportReportDlg(const QString& report, QWidget* parent = nullptr);
    QPlainTextEdit* Text() const { return m_text; }

  private:
    QPlainTextEdit* m_text = nullptr;
};

// The whole command for a file that is not in the program's own text form: preview, import, report;
// the layout is remembered for the lottery. False when the file is in the own form or cannot be read
// (the text import then takes it, with its own messages).
bool RunResultFileImport(Workspace& ws, const std::filesystem::path& file, QWidget* parent);

}  // namespace tessor
