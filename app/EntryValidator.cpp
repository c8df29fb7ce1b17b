#include "EntryValidator.h"

#include <QComboBox>
#include <QInputMethodEvent>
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

// What a key or an input method types. A browser hands over what the user
// types through an input method. A shortcut (Ctrl+A selects all) types
// nothing, though some platforms give it the letter's text; AltGr, which
// types, comes as Ctrl+Alt. Text being composed or replaced is the line
// edit's own to judge.
QString EntryValidator::typedText(const QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        const bool shortcut =
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
        return shortcut ? QString() : key->text();
    }
    if (event->type() == QEvent::InputMethod) {
        const auto *input = static_cast<const QInputMethodEvent *>(event);
        if (input->preeditString().isEmpty() && input->replacementLength() == 0)
            return input->commitString();
    }
    return QString();
}

// The line edit reverts a refused key, but then still completes what is left
// from the presets: an empty field would show "1". So a key the validator
// refuses never reaches it. A result written into the field is no valid input,
// and then, as in the line edit itself, any key goes through.
bool EntryValidator::eventFilter(QObject *watched, QEvent *event)
{
    const auto *entry = qobject_cast<QComboBox *>(watched);
    const QLineEdit *edit = entry ? entry->lineEdit() : qobject_cast<QLineEdit *>(watched);
    const QString typed = edit ? typedText(event) : QString();
    if (typed.isEmpty() || !typed.at(0).isPrint())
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
