// What the two entries take from the keyboard, in every language setting:
// their validators, what typing leaves in them, the presets' completion, and a
// result written into them.
#include "Calculator.h"

#include <QComboBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QtTest>

#include "testmain.h"

class tst_Entries : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void validators();
    void typing_data();
    void typing();
    void presetCompletion();
    void writtenTextStays();

private:
    Calculator *window = nullptr;
};

void tst_Entries::init()
{
    window = new Calculator;
}

void tst_Entries::cleanup()
{
    delete window;
    window = nullptr;
    QLocale::setDefault(QLocale::system());
}

void tst_Entries::validators()
{
    const QList<QIntValidator *> validators =
        window->findChildren<QIntValidator *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(validators.size(), 2);
    const QValidator *sizeValidator = widget<QComboBox>(*window, "leHDDSize")->validator();
    const QValidator *daysValidator = widget<QComboBox>(*window, "leDesiredDays")->validator();
    QVERIFY(sizeValidator != daysValidator);
    for (const QIntValidator *validator : validators) {
        QVERIFY(validator == sizeValidator || validator == daysValidator);
        QCOMPARE(validator->bottom(), 0);
        QCOMPARE(validator->top(), 10000);
    }
}

void tst_Entries::typing_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("state");

    const int acceptable = QValidator::Acceptable;
    const int intermediate = QValidator::Intermediate;
    // An entry keeps the digits of what is typed, in every language setting.
    for (const QString name : {"C", "de_DE", "fr_FR", "en_US"}) {
        const QString point = QLocale(name).decimalPoint();
        const auto row = [&name](const char *tag) -> QTestData & {
            return QTest::addRow("%s: %s", qPrintable(name), tag) << name;
        };
        // clang-format off
        row("whole number") << "365" << "365" << acceptable;
        row("top") << "10000" << "10000" << acceptable;
        row("zero") << "0" << "0" << acceptable;
        // Five digits may still be on the way to a valid number; six never are.
        row("above top") << "10001" << "10001" << intermediate;
        row("six digits") << "123456" << "12345" << intermediate;
        row("far above top") << "99999" << "99999" << intermediate;
        row("minus sign") << "-5" << "5" << acceptable;
        row("plus sign") << "+5" << "5" << acceptable;
        row("decimal point") << "1.5" << "15" << acceptable;
        row("own decimal point") << "1" + point + "5" << "15" << acceptable;
        row("thousands, point") << "1.000" << "1000" << acceptable;
        row("thousands, comma") << "1,000" << "1000" << acceptable;
        row("thousands, space") << "1 000" << "1000" << acceptable;
        // A refused key into an empty entry completes no preset.
        row("minus alone") << "-" << "" << intermediate;
        row("letters") << "abc" << "" << intermediate;
        row("mixed") << "1a2b3" << "123" << acceptable;
        row("exponent") << "1e3" << "13" << acceptable;
        // "|" selects all: a digit over a selection replaces it.
        row("over a selection") << "10000|7" << "7" << acceptable;
        // clang-format on
    }
}

// Typed with the keys into the focused entry, which hands them to its line edit,
// as a user types; the presets complete what is typed.
void tst_Entries::typing()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, state);

    QLocale::setDefault(QLocale(locale)); // the validators are made in it
    delete window;
    window = new Calculator;
    for (const char *name : {"leHDDSize", "leDesiredDays"}) {
        auto *entry = widget<QComboBox>(*window, name);
        QVERIFY(focusOn(*window, entry));
        // By keys, then through an input method, as a browser hands over what is typed.
        for (const bool inputMethod : {false, true}) {
            entry->clearEditText();
            const QStringList parts = typed.split(QLatin1Char('|'));
            for (const QString &part : parts) {
                if (&part != &parts.first())
                    QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
                typeText(entry, part, inputMethod);
            }
            QCOMPARE(entry->currentText(), shown);
        }
        QString text = entry->currentText();
        int position = 0;
        QCOMPARE(int(entry->validator()->validate(text, position)), state);
    }
}

// The toolkit's inline completion of an editable list: "3" offers the preset "30"
// days; the next digit replaces what it offers, and Delete removes it.
void tst_Entries::presetCompletion()
{
    auto *entry = widget<QComboBox>(*window, "leDesiredDays");
    QLineEdit *days = entry->lineEdit();
    QVERIFY(focusOn(*window, entry));
    QTest::keyClick(entry, '3');
    QCOMPARE(days->text(), QStringLiteral("30"));
    QCOMPARE(days->selectedText(), QStringLiteral("0"));
    QTest::keyClick(entry, '5');
    QCOMPARE(days->text(), QStringLiteral("35"));
    days->selectAll();
    QTest::keyClick(entry, '3');
    QTest::keyClick(entry, Qt::Key_Delete);
    QCOMPARE(days->text(), QStringLiteral("3"));
}

// A result written into an entry stays as written, and the field then takes
// any key, as the line edit does while its text is no valid input.
void tst_Entries::writtenTextStays()
{
    for (const char *name : {"leHDDSize", "leDesiredDays"}) {
        auto *entry = widget<QComboBox>(*window, name);
        entry->setCurrentText(QStringLiteral("242.73"));
        QVERIFY(focusOn(*window, entry));
        QTest::keyClick(entry, Qt::Key_End);
        QTest::keyClick(entry, 'x');
        QCOMPARE(entry->currentText(), QStringLiteral("242.73x"));
    }
}

HDDCALC_TEST_MAIN(tst_Entries)
#include "tst_entries.moc"
