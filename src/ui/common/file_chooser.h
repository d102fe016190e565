#pragma once
// Asking the user for a file to read or write. The frame uses it through this interface so that tests can
// answer in place of the dialogs.

#include <QString>

class QWidget;

namespace tessor {

class FileChooser {
  public:
    virtual ~FileChooser() = default;
    // An existing file, or empty when cancelled.
    virtual QString OpenFile(QWidget* parent, const QString& title, const QString& folder,
                             const QString& filter, const QString& defaultSuffix) = 0;
    // A file to write, proposed as `proposed` (a path); the dialog asks before replacing a file. Empty when
    // cancelled.
    virtual QString SaveFile(QWidget* parent, const QString& title, const QString& proposed,
                             const QString& filter, const QString& defaultSuffix) = 0;
};

class CQtFileChooser final : public FileChooser {
  public:
    QString OpenFile(QWidget* parent, const QString& title, const QString& folder, const QString& filter,
                     const QString& defaultSuffix) override;
    QString SaveFile(QWidget* parent, const QString& title, const QString& proposed, const QString& filter,
                     const QString& defaultSuffix) override;
};

}  // namespace tessor
