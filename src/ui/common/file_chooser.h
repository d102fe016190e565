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
    // As SaveFile, but the dialog does not ask before replacing a file: the caller asks in its own words.
    virtual QString SaveFileNoReplaceQuestion(QWidget* parent, const QString& title, const QString& proposed,
                                              const QString& filter, const QString& defaultSuffix) {
        return SaveFile(parent, title, proposed, filter, defaultSuffix);
    }
};

class CQtFileChooser final : public FileChooser {
  public:
    QString OpenFile(QWidget* parent, const QString& title, const QString& folder, const QString& filter,
                     const QString& defaultSuffix) override;
    QString SaveFile(QWidget* parent, const QString& title, const QString& proposed, const QString& filter,
                     const QString& defaultSuffix) override;
    QString SaveFileNoReplaceQuestion(QWidget* parent, const QString& title, const QString& proposed,
                                      const QString& filter, const QString& defaultSuffix) override;

  private:
    static QString SaveFileAsked(QWidget* parent, const QString& title, const QString& proposed,
                                 const QString& filter, const QString& defaultSuffix, bool askReplace);
};

}  // namespace tessor
