#include "EntryValidator.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

EntryValidator::EntryValidator(int bottom, int top, QComboBox *entry, QObject *parent)
    : QIntValidator(bottom, top, parent)
{
    // fixup() writes a number in the validator's locale: in C, without group separators.
    setLocale(QLocale::c());
    entry->setValidator(this);
    // Keys reach the list, which holds the focus and hands them to its line
    // edit directly, or the line edit itself where it was given the focus.
    entry->installEventFilter(this);
    entry->lineEdit()->installEventFilter(this);
}

QValidator::State EntryValidator::validate(QString &input, int &position) const
{
    const auto digit = [](QChar character) {
        return character >= QLatin1Char('0') && character <= QLatin1Char('9');
    };
    if (!std::all_of(input.cbegin(), input.cend(), digit))
        return Invalid;
    return QIntValidator::validate(input, position);
}

// The line edit reverts a refused key, but then still completes what is left
// from the presets: an empty field would show "1". So a key the validator
// refuses never reaches it. A result written into the field is no valid input,
// and then, as in the line edit itself, any key goes through.
bool EntryValidator::eventFilter(QObject *watched, QEvent *event)
{
    const auto *entry = qobject_cast<QComboBox *>(watched);
    const QLineEdit *edit = entry ? entry->lineEdit() : qobject_cast<QLineEdit *>(watched);
    if (!edit || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const QString typed = key->text();
    // A shortcut (Ctrl+A selects all) is no typing, though some platforms give
    // it the letter's text; AltGr, which types, comes as Ctrl+Alt.
    const bool shortcut = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
    if (shortcut || typed.isEmpty() || !typed.at(0).isPrint())
        return false;

    QString text = edit->text();
    int position = edit->cursorPosition();
    if (validate(text, position) == Invalid)
        return false;
    if (edit->hasSelectedText()) {
        position = edit->selectionStart();
        text.remove(position, edit->selectedText().size());
    }
    text.insert(position, typed);
    position += int(typed.size());
    return validate(text, position) == Invalid;
}
