/*
 * Edits one draw of the workspace history, either a new one or one already held. BuildForm creates
 * the fields from the lottery definition, and each field gets a "ctrlId" property that Control
 * finds it by. The constructor then fills the fields from the draw being edited or clears them for
 * a new one. An event filter checks or reformats each field as focus leaves it and shows problems
 * in a floating note. Save reads every field, checks the draw, writes the prize amounts into a
 * copy of the record, and only then calls beforeChange and replaces or inserts the draw in the
 * history.
 */
#include "ui/history/draw_editor_dlg.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "lottery/edit_messages.h"
#include "lottery/messages.h"
#include "lottery/workspace.h"
#include "ui/history/history_strings.h"

namespace tessor {

namespace {

// The jackpot pair sits in the row after the last tier slot of m_amounts and AmountIds.
constexpr int JackpotPair = DrawRecord::TierSlots;

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// A missing field, a hidden field or text that does not parse all read as 0. For example, a hidden
// sixth number field gives 0 in a five-number lottery.
int ReadNumber(const QLineEdit* edit) {
    if (!edit || edit->isHidden()) return 0;
    bool ok = false;
    const int v = edit->text().trimmed().toInt(&ok);
    return ok ? v : 0;
}

}  // namespace

CDrawEditorDlg::CDrawEditorDlg(Workspace& ws, std::optional<std::size_t> editing,
                               std::function<void()> beforeChange, std::function<void(std::size_t)> saved,
                               QWidget* parent)
    : QDialog(parent),
      m_ws(ws),
      m_editing(editing),
      m_beforeChange(std::move(beforeChange)),
      m_saved(std::move(saved)) {
    setWindowTitle(str::Tr(str::EditorTitle));
    BuildForm();
    // Positions count from 1. A missing or out-of-range position switches the dialog to entering
    // new draws.
    if (m_editing && *m_editing >= 1 && *m_editing <= m_ws.History().Count())
        Fill(m_ws.History().At(*m_editing));
    else {
        m_editing.reset();
        ClearFields();
    }
    m_date->setFocus();
}

void CDrawEditorDlg::BuildForm() {
    const LotteryDef& def = m_ws.Def();
    auto* layout = new QVBoxLayout(this);
    // Each edit gets the ctrlId that Control searches for and a minimum width for `chars` digits
    // plus 12 pixels. It also gets the event filter that handles leaving the field. textEdited is
    // only emitted for the user's own typing, so the reformatting done through setText never hides
    // the note.
    const auto makeEdit = [this](int id, int chars) {
        auto* e = new QLineEdit(this);
        e->setProperty("ctrlId", id);
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('0'))) + 12);
        e->installEventFilter(this);
        connect(e, &QLineEdit::textEdited, this, [this, e] {
            if (m_noteField == e) HideNote();
        });
        return e;
    };

    // Date, draw number, numbers and bonus balls.
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(str::Tr(str::DateLabel), this));
    m_date = makeEdit(DateId, 10);
    // The expected form shows while the field is empty.
    m_date->setPlaceholderText(
        str::Tr(m_ws.Form() == DateForm::MonthFirst ? msg::DateFormMonthFirst : msg::DateFormDayFirst));
    top->addWidget(m_date);
    auto* drawLabel = new QLabel(str::Tr(str::DrawNumberLabel), this);
    m_drawNumber = makeEdit(DrawNumberId, 2);
    top->addWidget(drawLabel);
    top->addWidget(m_drawNumber);
    // The draw number field and its label are shown only for lotteries that have several draws a
    // day.
    drawLabel->setVisible(def.MultipleDailyDraws != 0);
    m_drawNumber->setVisible(def.MultipleDailyDraws != 0);
    top->addSpacing(12);
    top->addWidget(new QLabel(str::Tr(str::NumbersLabel), this));
    // All six number fields are always made, and the sixth is shown only when six numbers are
    // drawn. Hidden fields still exist, so the arrays never hold a null pointer.
    for (int i = 0; i < 6; ++i) {
        m_numbers[i] = makeEdit(NumberIds[i], 3);
        top->addWidget(m_numbers[i]);
    }
    m_numbers[5]->setVisible(def.NumbersDrawn == 6);
    m_bonusLabel = new QLabel(str::Tr(str::BonusLabel), this);
    top->addSpacing(12);
    top->addWidget(m_bonusLabel);
    for (int i = 0; i < 2; ++i) {
        m_bonus[i] = makeEdit(BonusIds[i], 3);
        // As many bonus fields are shown as bonus balls are drawn, up to two.
        m_bonus[i]->setVisible(i < def.BonusBallsDrawn);
        top->addWidget(m_bonus[i]);
    }
    m_bonusLabel->setVisible(def.BonusBallsDrawn > 0);
    top->addStretch(1);
    layout->addLayout(top);

    // The prize tiers: rows Six .. None by columns +2, +1, +0 bonus balls correct.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    const char* columns[3] = {str::ColTwoBonus, str::ColOneBonus, str::ColNoBonus};
    for (int c = 0; c < 3; ++c) {
        auto* head = new QLabel(str::Tr(columns[c]), this);
        head->setAlignment(Qt::AlignCenter);
        // Each bonus column takes two grid columns, one for winners and one for winnings, so
        // column c begins at grid column 1 + 2c.
        grid->addWidget(head, 0, 1 + 2 * c, 1, 2);
        grid->addWidget(new QLabel(str::Tr(str::Winners), this), 1, 1 + 2 * c);
        grid->addWidget(new QLabel(str::Tr(str::Winnings), this), 1, 2 + 2 * c);
    }
    const char* rows[7] = {str::RowSix, str::RowFive, str::RowFour, str::RowThree,
                           str::RowTwo, str::RowOne,  str::RowNone};
    for (int r = 0; r < 7; ++r) {
        // Row r stands for 6 - r numbers correct and column c for 2 - c bonus balls. For example,
        // r = 2 and c = 1 means four correct with one bonus ball.
        const int k = 6 - r;
        grid->addWidget(new QLabel(str::Tr(rows[r]), this), 2 + r, 0);
        for (int c = 0; c < 3; ++c) {
            const int b = 2 - c;
            const int slot = prize::TierSlot(k, b);
            if (slot < 0) continue;  // no six with two bonus balls, no none without one
            // A tier the lottery does not pay is shown but disabled. Fill skips it, and Save keeps
            // the value the record already held.
            const bool paid = (def.PrizeFlags & prize::TierFlag(k, b)) != 0;
            for (int f = 0; f < 2; ++f) {
                // The winners field is sized for 6 digits and the winnings field for 11.
                QLineEdit* e = makeEdit(AmountIds[slot][f], f == 0 ? 6 : 11);
                e->setEnabled(paid);
                m_amounts[slot][f] = e;
                grid->addWidget(e, 2 + r, 1 + 2 * c + f);
            }
        }
    }
    // The jackpot pair sits in grid columns 5 and 6, under the "+0 bonus" heading, and it is
    // always enabled.
    grid->addWidget(new QLabel(str::Tr(str::JackpotRow), this), 9, 0);
    for (int f = 0; f < 2; ++f) {
        QLineEdit* e = makeEdit(AmountIds[JackpotPair][f], f == 0 ? 6 : 11);
        m_amounts[JackpotPair][f] = e;
        grid->addWidget(e, 9, 5 + f);
    }
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_save = new QPushButton(str::Tr(str::SaveButton), this);
    m_save->setProperty("ctrlId", SaveId);
    // As the default button, Save is pressed by Enter in any field.
    m_save->setDefault(true);
    m_close = new QPushButton(str::Tr(str::CloseButton), this);
    m_close->setProperty("ctrlId", CloseId);
    buttons->addWidget(m_save);
    buttons->addWidget(m_close);
    layout->addLayout(buttons);
    connect(m_save, &QPushButton::clicked, this, [this] { Save(); });
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);

    // Tab order follows the reading order: date, draw, numbers, bonus, then the prizes row by row.
    QWidget* previous = m_date;
    // Null widgets are skipped, and the chain goes on from the last widget that was linked.
    const auto chain = [&previous](QWidget* w) {
        if (!w) return;
        QWidget::setTabOrder(previous, w);
        previous = w;
    };
    chain(m_drawNumber);
    for (auto* n : m_numbers) chain(n);
    for (auto* b : m_bonus) chain(b);
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 3; ++c) {
            const int slot = prize::TierSlot(6 - r, 2 - c);
            // The order and the slot test are the same as the grid's, so tab order matches the
            // positions on screen.
            if (slot >= 0) chain(m_amounts[slot][0]), chain(m_amounts[slot][1]);
        }
    chain(m_amounts[JackpotPair][0]);
    chain(m_amounts[JackpotPair][1]);

    // A note like a tool tip, placed under the field it speaks of.
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("typedValueNote"));
    m_note->setAutoFillBackground(true);
    m_note->setFrameShape(QFrame::Box);
    m_note->setMargin(3);
    QPalette tip = m_note->palette();
    tip.setColor(QPalette::Window, tip.color(QPalette::ToolTipBase));
    tip.setColor(QPalette::WindowText, tip.color(QPalette::ToolTipText));
    m_note->setPalette(tip);
    m_note->hide();
}

QWidget* CDrawEditorDlg::Control(int id) const {
    // This searches every descendant and returns the first one whose ctrlId matches. Widgets
    // without the property read as 0, so the ids in use are all non-zero.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->property("ctrlId").toInt() == id) return w;
    return nullptr;
}

QLineEdit* CDrawEditorDlg::Edit(int id) const {
    return qobject_cast<QLineEdit*>(Control(id));
}

void CDrawEditorDlg::Fill(const DrawRecord& draw) {
    const LotteryDef& def = m_ws.Def();
    m_date->setText(Q(draw.DateText()));
    // The draw number is always written, even into a field that may be hidden.
    m_drawNumber->setText(QString::number(draw.drawNumber));
    for (int i = 0; i < 6; ++i)
        m_numbers[i]->setText(draw.numbers[i] ? QString::number(draw.numbers[i]) : QString());
    for (int i = 0; i < 2; ++i)
        m_bonus[i]->setText(draw.bonus[i] ? QString::number(draw.bonus[i]) : QString());
    for (int s = 0; s < DrawRecord::TierSlots; ++s) {
        // A null or disabled pair is left as it is.
        if (!m_amounts[s][0] || !m_amounts[s][0]->isEnabled()) continue;
        m_amounts[s][0]->setText(Q(FormatMoney(def, draw.tiers[s].winners, false)));
        m_amounts[s][1]->setText(Q(FormatMoney(def, draw.tiers[s].amount, true)));
    }
    m_amounts[JackpotPair][0]->setText(Q(FormatMoney(def, draw.jackpotWinners, false)));
    // A rollover jackpot shows the rollover text instead of an amount, and ReformatAmount leaves
    // that text untouched.
    m_amounts[JackpotPair][1]->setText(IsRollover(draw, def) ? Q(msg::Rollover)
                                                             : Q(FormatMoney(def, draw.jackpotAmount, true)));
}

void CDrawEditorDlg::ClearFields() {
    // This clears every line edit, hidden ones included. The draw number then starts at 1 with
    // several daily draws and at 0 otherwise.
    for (QLineEdit* e : findChildren<QLineEdit*>()) e->clear();
    m_drawNumber->setText(m_ws.Def().MultipleDailyDraws ? QStringLiteral("1") : QStringLiteral("0"));
    HideNote();
}

void CDrawEditorDlg::Focus(QWidget* w) {
    if (!w) return;
    w->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
}

QWidget* CDrawEditorDlg::FieldOf(EntryField field) const {
    switch (field) {
        case EntryField::Date:
            return m_date;
        case EntryField::DrawNumber:
            return m_drawNumber;
        case EntryField::Bonus1:
        case EntryField::Bonus2:
            // Bonus1 and Bonus2 map to bonus fields 0 and 1. Every other field is counted from
            // Number1, so the number entries of EntryField must be consecutive.
            return m_bonus[static_cast<int>(field) - static_cast<int>(EntryField::Bonus1)];
        default:
            return m_numbers[static_cast<int>(field) - static_cast<int>(EntryField::Number1)];
    }
}

QString CDrawEditorDlg::NoteText() const {
    // The note's text counts only while a field owns it.
    return m_noteField ? m_note->text() : QString();
}

void CDrawEditorDlg::ShowNote(QWidget* field, const QString& text) {
    if (!field) return;
    m_noteField = field;
    m_note->setText(text);
    m_note->adjustSize();
    // The note sits 2 pixels below the field's bottom edge. Its x position is clamped so the note
    // stays inside the dialog's width, and it is pinned to 0 when the note is wider than the
    // dialog.
    QPoint at = field->mapTo(this, QPoint(0, field->height() + 2));
    at.setX(std::clamp(at.x(), 0, std::max(0, width() - m_note->width())));
    m_note->move(at);
    m_note->raise();
    m_note->show();
}

void CDrawEditorDlg::HideNote() {
    m_noteField = nullptr;
    m_note->hide();
}

void CDrawEditorDlg::CheckTyped(QLineEdit* edit) {
    const LotteryDef& def = m_ws.Def();
    const QString text = edit->text().trimmed();
    // An empty field is never marked as wrong, and any note it had is taken away.
    if (text.isEmpty()) {
        if (m_noteField == edit) HideNote();
        return;
    }
    if (edit == m_date) {
        const QString tidy = Q(TidyTypedDate(text.toStdString()));
        std::string normalized;
        // A reported error keeps the tidied text. Otherwise the normalized form is written back,
        // and setText does not hide the note because it does not emit textEdited.
        const auto error = CheckEntryDate(tidy.toStdString(), m_ws.Form(), m_ws.GetClock().Now(), &normalized);
        // A date that reads is shown as it will be saved.
        const QString shown = error ? tidy : Q(normalized);
        if (shown != edit->text()) edit->setText(shown);
        if (error)
            ShowNote(edit, Q(error->text));
        else if (m_noteField == edit)
            HideNote();
        return;
    }
    const bool main = std::find(m_numbers.begin(), m_numbers.end(), edit) != m_numbers.end();
    const bool bonus = std::find(m_bonus.begin(), m_bonus.end(), edit) != m_bonus.end();
    // Amount fields get no further check here, because ReformatAmount handles them.
    if (!main && !bonus && edit != m_drawNumber) return;
    bool ok = false;
    const int value = text.toInt(&ok);
    // Any error from CheckEntryDrawNumber makes the value wrong. Other numbers must lie between 1
    // and the highest main number or the highest bonus number, so 0 or a negative value gets the
    // note.
    if (edit == m_drawNumber)
        ok = ok && !CheckEntryDrawNumber(value, def);
    else
        ok = ok && value >= 1 && value <= (main ? def.HighestNumber : def.MaxBonusNumber());
    if (!ok)
        ShowNote(edit, Q(msg::InvalidValue));
    else if (m_noteField == edit)
        HideNote();
}

void CDrawEditorDlg::ReformatAmount(QLineEdit* edit, bool winnings) {
    const LotteryDef& def = m_ws.Def();
    const QString text = edit->text();
    // An empty field and the rollover text are left as they are.
    if (text.isEmpty() || text == QString::fromUtf8(msg::Rollover)) return;
    const auto value = ParseAmount(text.toStdString(), winnings, def);
    if (!value) {
        // An amount that fails to parse is cleared and explained by the note.
        edit->clear();
        ShowNote(edit, Q(msg::AmountTooLarge));
        return;
    }
    edit->setText(Q(FormatMoney(def, *value, winnings)));
    if (m_noteField == edit) HideNote();
}

bool CDrawEditorDlg::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    // Only focus leaving a line edit is handled. Amount fields are reformatted first, with the
    // second field of a pair being the winnings. CheckTyped runs for every field but returns early
    // for amounts.
    if (edit && event->type() == QEvent::FocusOut) {
        for (const auto& pair : m_amounts)
            for (int f = 0; f < 2; ++f)
                if (pair[f] == edit) ReformatAmount(edit, f == 1);
        CheckTyped(edit);
    }
    // The base class still gets the event, so Qt's normal focus handling goes on.
    return QDialog::eventFilter(watched, event);
}

bool CDrawEditorDlg::Save() {
    const LotteryDef& def = m_ws.Def();
    DrawEntry entry;
    // The tidied date is written back first, so the field shows what is checked and saved.
    const QString date = Q(TidyTypedDate(m_date->text().toStdString()));
    if (date != m_date->text()) m_date->setText(date);
    entry.date = date.toStdString();
    // With one draw a day the draw number is always 0, whatever the field holds.
    entry.drawNumber = def.MultipleDailyDraws ? ReadNumber(m_drawNumber) : 0;
    for (int i = 0; i < 6; ++i) entry.numbers[i] = ReadNumber(m_numbers[i]);
    for (int i = 0; i < 2; ++i) entry.bonus[i] = ReadNumber(m_bonus[i]);

    // Amounts are read into a copy: a failing one leaves the draw held as it was.
    DrawRecord record = m_editing ? m_ws.History().At(*m_editing) : DrawRecord{};
    if (auto error = CheckDrawEntry(entry, def, m_ws.History(), m_ws.Form(), m_ws.GetClock().Now(), m_editing,
                                    &record)) {
        m_ws.GetPrompt().Tell(error->text, Icon::Warning);
        // The field named by the error gets focus with its text selected, and the note is shown
        // there as well.
        Focus(FieldOf(error->field));
        ShowNote(FieldOf(error->field), Q(error->text));
        return false;
    }
    // The loop takes in the jackpot pair because it runs through JackpotPair inclusive. Disabled
    // fields parse as empty text.
    for (int s = 0; s <= JackpotPair; ++s) {
        for (int f = 0; f < 2; ++f) {
            QLineEdit* e = m_amounts[s][f];
            const QString text = e && e->isEnabled() ? e->text() : QString();
            const auto value = ParseAmount(text.toStdString(), f == 1, def);
            if (!value) {
                m_ws.GetPrompt().Tell(msg::AmountTooLarge, Icon::Warning);
                Focus(e);
                ShowNote(e, Q(msg::AmountTooLarge));
                return false;
            }
            std::int32_t& target = s == JackpotPair
                                       ? (f == 0 ? record.jackpotWinners : record.jackpotAmount)
                                       : (f == 0 ? record.tiers[s].winners : record.tiers[s].amount);
            // A pair the lottery does not pay keeps what the draw held.
            if (e && e->isEnabled()) target = *value;
        }
    }

    // beforeChange runs only after every check has passed, just before the history changes, so a
    // failed save calls nothing.
    if (m_beforeChange) m_beforeChange();
    DrawHistory& history = m_ws.MutableHistory();
    // An edited draw is removed and then inserted again. Because the position comes back from
    // InsertDraw, the draw can move when its date changes.
    if (m_editing) history.RemoveAt(*m_editing);
    const auto position = history.InsertDraw(record, m_ws.Form());
    if (m_saved && position) m_saved(*position);
    // Editing ends the dialog. Entering new draws clears the fields and keeps the dialog open for
    // the next draw.
    if (m_editing) {
        accept();
    } else {
        ClearFields();
        m_date->setFocus();
    }
    return position.has_value();
}

}  // namespace tessor
