#pragma once
// "Winning Line - Lottery Draw": one draw with its prizes, read-only.

#include <QDialog>

#include "lottery/draw_record.h"
#include "lottery/lottery_def.h"

class QLineEdit;

namespace tessor {

class CDrawViewDlg final : public QDialog {
    Q_OBJECT
  public:
    CDrawViewDlg(const DrawRecord& draw, const LotteryDef& def, QWidget* parent = nullptr);
    // The texts shown, one per labelled field, in order (for tests).
    QStringList Texts() const;
};

// Shows the draw modally.
void ShowDraw(const DrawRecord& draw, const LotteryDef& def, QWidget* parent);

}  // namespace tessor
