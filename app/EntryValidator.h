#ifndef ENTRYVALIDATOR_H
#define ENTRYVALIDATOR_H

#include <QIntValidator>

class QComboBox;

// What an entry takes while the user types: digits alone, whatever the user's
// language setting. The calculations read the text as the C locale does, so a
// digit-group separator or a decimal comma would turn "1.000" into one. A key
// it refuses, or text an input method hands over, adds nothing; in particular
// the entry does not complete a preset after it, as an editable list otherwise
// would from an empty field.
class EntryValidator : public QIntValidator
{
    Q_OBJECT

public:
    // Validates the entry's text and filters its keys; a child of parent.
    EntryValidator(int bottom, int top, QComboBox *entry, QObject *parent);

    State validate(QString &input, int &position) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static QString typedText(const QEvent *event);
};

#endif // ENTRYVALIDATOR_H
