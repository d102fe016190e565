#pragma once
// What the features that act on the filters window (charts, lines, print, reduce, wizard) may do with it.
// They hold this interface, never the window's class, so no feature includes another; the filters window
// implements it and the frame hands it over when it installs them.

#include <QStringList>

#include <functional>
#include <optional>
#include <string>

#include "build/build_engine.h"
#include "build/build_options.h"
#include "filters/filter_set.h"
#include "ui/shell/frame_hooks.h"

class QObject;
class QWidget;

namespace tessor {

class FiltersWindowAccess : public FiltersWindowHooks {
  public:
    // The window itself: the parent of a feature's objects and dialogs.
    virtual QWidget* Widget() = 0;

    // ---- the filter set and its list ----
    virtual FilterSet& Set() = 0;
    // See the window: clears every filter; the title is the caller's.
    virtual void ClearFilters(bool resetFailOptions) = 0;
    virtual void RefreshItems() = 0;
    virtual bool SelectItem(int data) = 0;
    // The list's lines as shown, the heading line first.
    virtual QStringList ItemTexts() const = 0;
    virtual void AddCategory(int category) = 0;
    virtual bool HasNumberFilterEditor() const = 0;
    virtual void RepaintFilters() = 0;
    virtual void RestartCount() = 0;
    virtual void BonusChoiceChanged() = 0;

    // ---- building and the current list ----
    virtual void Build() = 0;
    virtual bool RunBuild(BuildMode mode, int level) = 0;
    virtual void ShowBuildOptions() = 0;
    virtual BuildEngine& Engine() = 0;
    virtual const std::string& LineSetTitle() const = 0;
    virtual void SetLines(long long count, const std::string& title) = 0;
    virtual void SetLinesModified(bool modified) = 0;
    virtual void ReassignBonusNumbers() = 0;
    virtual void ForgetReduction() = 0;
    virtual void UpdateControls() = 0;

    // ---- what the features hand in ----
    virtual void SetNumberFilterEditor(std::function<void(int category, int index)> editor) = 0;
    virtual void SetLineStatsHandler(std::function<void()> handler) = 0;
    virtual void SetCommandRule(int id, std::function<bool()> rule) = 0;
    virtual void SetReducing(bool reducing) = 0;
    // The setup of a reduced build ("&Build reduced list"): what the user chose, nothing for Cancel.
    virtual void SetReducedBuildSetup(std::function<std::optional<ReductionSetup>(QWidget* parent)> setup) = 0;

    // ---- what the window tells (each call runs while `receiver` lives) ----
    // A normal or reduced build starts.
    virtual void OnBuildStarting(QObject* receiver, std::function<void()> call) = 0;
    // A line-set assessment has ended with a result to show.
    virtual void OnAssessmentFinished(QObject* receiver, std::function<void()> call) = 0;
    // A build or reduction started or ended.
    virtual void OnBusyChanged(QObject* receiver, std::function<void(bool busy)> call) = 0;
    // The current list was replaced or changed by hand (ForgetReduction).
    virtual void OnReductionForgotten(QObject* receiver, std::function<void()> call) = 0;
};

}  // namespace tessor
