#include "ui/frame/idle_rules.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

#include "ui/charts/winning_numbers_dlg.h"
#include "ui/wizard/quick_start_wizard.h"

namespace tessor {

namespace {

// Whether `widget` is `owner` or lies anywhere below it, across windows.
bool Within(const QWidget* owner, const QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (widget == owner) return true;
    return false;
}

}  // namespace

void CloseChartsForModal(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show || event->spontaneous()) return;
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (!dialog || !dialog->isWindow() || !dialog->isModal()) return;
    if (QuickStartWizardOpen()) return;
    // The show event comes before the dialog is activated: the active window is the one it was opened
    // from (a message box of the chart's own buttons is parented to the frame).
    const QWidget* opener = QApplication::activeWindow();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* chart = qobject_cast<CWinningNumbersDlg*>(window);
        // The number filter editors are modal themselves: they are the dialog, or the dialog is theirs.
        if (!chart || chart == dialog || !chart->isVisible() || chart->isModal()) continue;
        if (Within(chart, dialog) || Within(chart, opener)) continue;
        chart->close();
    }
}

}  // namespace tessor
