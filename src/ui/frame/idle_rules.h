#pragma once
// What the frame does when one of its modal dialogs opens: an open Winning Numbers window other than that
// dialog is closed, so the chart never sits unreachable behind it, unless the quick start wizard is on
// screen (its pages send the user between the chart and the dialogs). The dialogs a chart opens itself, as
// its children or from its own buttons, leave it open.

class QEvent;
class QObject;

namespace tessor {

// Called from the frame's application event filter with every event.
void CloseChartsForModal(QObject* watched, QEvent* event);

}  // namespace tessor
