// A seeded, reproducible random user: thousands of clicks, choices and key
// presses on the real window, with what a user relies on checked after each.
// HDDCALC_SEED and HDDCALC_ACTIONS replay or lengthen a session.
#include "Calculator.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>

#include "testmain.h"

namespace {

// The combo boxes that key and mouse actions pick from. cbFps is here but not in FixedLists,
// because its length follows the resolution and check() tests it separately.
const char *const Lists[] = {"cbDeviceType", "cbChannels",      "cbQuality", "cbResolution", "cbFps",
                             "cbQualitySub", "cbResolutionSub", "cbFpsSub",  "cbARH"};
// Editable combo boxes. Each is the input of one calculation and the output of the other, and
// typing goes into its line edit.
const char *const Entries[] = {"leHDDSize", "leDesiredDays"};

// The name of a list and the number of entries check() expects it to hold for the whole session.
struct ListShape
{
    const char *name;
    int count;
};
// The lists whose length never changes while the window runs.
const ListShape FixedLists[] = {{"cbDeviceType", 1}, {"cbChannels", 16},     {"cbQuality", 11}, {"cbResolution", 7},
                                {"cbQualitySub", 4}, {"cbResolutionSub", 2}, {"cbFpsSub", 15},  {"cbARH", 20}};

// What an action did, and what went wrong in it, if anything.
struct Action
{
    QString done;
    QString failure = {}; // none: the action went as it should
};

// Every choice comes from one generator seeded in the constructor. The same seed therefore gives
// the same sequence of actions, as long as the window reacts the same way.
class RandomUser
{
public:
    RandomUser(Calculator &window, quint32 seed)
        : window(window)
        , random(seed)
    {
    }

    // Picks one kind of action at random, performs it on the window and reports it. An empty
    // failure means the action itself went as expected.
    Action act();
    // Returns what is wrong with the window, or nothing.
    QString check();
    // The count kept by closer. pressCalculate compares this count before and after a click to
    // count the warnings the click raised.
    int warnings() const { return closer.closed; }

private:
    Action chooseWithKeys();
    Action chooseWithMouse();
    Action clickCheckBox();
    Action typeIntoEntry();
    Action pasteIntoEntry();
    Action editEntry();
    Action pressCalculate();
    QString randomText();

    template<class T>
    T *find(const char *name) const
    {
        return widget<T>(window, name);
    }
    // Uniform choice among the first count names. count must not exceed the array's length.
    const char *pick(const char *const *names, int count) { return names[random.bounded(count)]; }

    Calculator &window;
    QRandomGenerator random;
    ModalCloser closer;
    // Keyed by entry name. It is true once a calculation has written a figure into that entry and
    // its text has not validated since. This lets check() accept invalid text that came from a
    // result rather than from typing.
    QHash<QString, bool> resultShown;
};

Action RandomUser::act()
{
    // bounded(8) yields 0 to 7. Key choices take two of the eight values, so they happen twice as
    // often as each other kind.
    switch (random.bounded(8)) {
    case 0:
    case 1:
        return chooseWithKeys();
    case 2:
        return chooseWithMouse();
    case 3:
        return clickCheckBox();
    case 4:
        return typeIntoEntry();
    case 5:
        return pasteIntoEntry();
    case 6:
        return editEntry();
    default:
        return pressCalculate();
    }
}

Action RandomUser::chooseWithKeys()
{
    const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};
    // One time in four the key goes to an entry. Otherwise it goes to one of the lists.
    const bool entry = random.bounded(4) == 0;
    const char *name = entry ? pick(Entries, 2) : pick(Lists, int(std::size(Lists)));
    const Qt::Key key = keys[random.bounded(int(std::size(keys)))];
    QComboBox *combo = find<QComboBox>(name);
    // For an entry, the key is sent to its line edit rather than to the combo box itself.
    QTest::keyClick(entry ? static_cast<QWidget *>(combo->lineEdit()) : combo, key);
    // Only the description is set, so the failure stays empty.
    return {QStringLiteral("key %1 on %2").arg(QKeySequence(key).toString(), QLatin1String(name))};
}

Action RandomUser::chooseWithMouse()
{
    const char *name = pick(Lists, int(std::size(Lists)));
    QComboBox *combo = find<QComboBox>(name);
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView *view = combo->view();
    // A click that opens no list is not a failure. It is reported under its own wording, which the
    // session tally counts separately.
    if (!view->isVisible())
        return {QStringLiteral("click on %1, no list opened").arg(QLatin1String(name))};
    // The row is drawn from the current count, so cbFps's changing length is respected.
    const int row = random.bounded(combo->count());
    const QModelIndex index = combo->model()->index(row, 0);
    // Scrolling first keeps the row's visual rectangle inside the viewport, so the click lands on
    // that row.
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
    // If the click left the list open, Escape closes it, so the next action starts with no popup
    // in the way.
    if (view->isVisible())
        QTest::keyClick(view, Qt::Key_Escape);
    return {QStringLiteral("click on %1, entry %2").arg(QLatin1String(name)).arg(row)};
}

Action RandomUser::clickCheckBox()
{
    auto *check = find<QCheckBox>("cbCalcTogether");
    // Clicks the centre of the indicator, the part of the check box that toggles it.
    QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, checkIndicator(check).center());
    return {QStringLiteral("click on the check box")};
}

QString RandomUser::randomText()
{
    // clang-format off
    static const QString pieces[] = {"0", "1", "5", "9", "42", "-", ".", ",", "e", "a", "Z", " ", "+",
                                     "10000", "10001", "99999", "123456789012345678901234567890", "0.5",
                                     "\t", "ß", "١٢"};
    // clang-format on
    QString text;
    // Between one and four pieces, chosen with repeats. The pieces mix digits, signs, separators,
    // letters, whitespace, a very long number and non-Latin characters, to probe what the
    // validators let through.
    const int length = 1 + random.bounded(4);
    for (int i = 0; i < length; ++i)
        text += pieces[random.bounded(int(std::size(pieces)))];
    return text;
}

Action RandomUser::typeIntoEntry()
{
    const char *name = pick(Entries, 2);
    QLineEdit *edit = find<QComboBox>(name)->lineEdit();
    // Half the time Ctrl+A selects everything first, so the typed text replaces the contents.
    // Otherwise it is inserted at the cursor.
    const bool replace = random.bounded(2) == 0;
    if (replace)
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    const QString text = randomText();
    typeText(edit, text);
    // One time in four Return is pressed after typing.
    if (random.bounded(4) == 0)
        QTest::keyClick(edit, Qt::Key_Return);
    return {QStringLiteral("type \"%1\" into %2%3")
                .arg(text, QLatin1String(name), replace ? QStringLiteral(", replacing") : QString())};
}

Action RandomUser::pasteIntoEntry()
{
    const char *name = pick(Entries, 2);
    QLineEdit *edit = find<QComboBox>(name)->lineEdit();
    const QString text = randomText();
    QApplication::clipboard()->setText(text);
    // Ctrl+A then Ctrl+V replaces the whole contents with the clipboard text set just before.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    return {QStringLiteral("paste \"%1\" into %2").arg(text, QLatin1String(name))};
}

Action RandomUser::editEntry()
{
    const char *name = pick(Entries, 2);
    QLineEdit *edit = find<QComboBox>(name)->lineEdit();
    // Only keys that delete a character or move the cursor.
    const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home, Qt::Key_End, Qt::Key_Left};
    const Qt::Key key = keys[random.bounded(int(std::size(keys)))];
    QTest::keyClick(edit, key);
    return {QStringLiteral("key %1 in %2").arg(QKeySequence(key).toString(), QLatin1String(name))};
}

Action RandomUser::pressCalculate()
{
    // When days is true, Calculate Days reads leHDDSize and writes leDesiredDays. Otherwise the
    // roles are swapped.
    const bool days = random.bounded(2) == 0;
    const char *input = days ? "leHDDSize" : "leDesiredDays";
    const char *output = days ? "leDesiredDays" : "leHDDSize";
    // Read before the click, both for the report and to decide how many warnings to expect.
    const QString entered = find<QComboBox>(input)->currentText();
    const int warningsBefore = closer.closed;
    QTest::mouseClick(find<QPushButton>(days ? "pbCalculateDays" : "pbCalculateHDD"), Qt::LeftButton);

    const QString result = find<QComboBox>(output)->currentText();
    const QString action = QStringLiteral("%1 with \"%2\" gives \"%3\"")
                               .arg(QLatin1String(days ? "Calculate Days" : "Calculate HDD Size"), entered, result);
    // Only digits, a dot and exactly two decimals, with no sign, grouping or exponent.
    static const QRegularExpression figure(QStringLiteral("^\\d+\\.\\d\\d$"));
    // toFloat gives 0 for text it cannot parse. Empty or unparsable entries therefore count as not
    // positive and must raise exactly one warning.
    const float value = entered.toFloat();
    const bool positive = value > 0;
    // A positive entry must raise no warning. Any other entry must raise exactly one.
    if (closer.closed - warningsBefore != (positive ? 0 : 1))
        return {action, QStringLiteral("wrong number of warnings")};
    // No figure at all only where none can be given: an entry too large for a float.
    if (result.isEmpty() && positive && std::isinf(value * 1e6f))
        return {action};
    // Any empty result other than the case above fails here as well.
    if (!figure.match(result).hasMatch())
        return {action, QStringLiteral("not a figure with two decimals")};
    // For example, "0.00" for a positive entry fails here even though it is a well-formed figure.
    if (positive && !(result.toFloat() > 0))
        return {action, QStringLiteral("no result for a positive entry")};
    // Marks the output so check() tolerates its text until it next validates.
    resultShown[output] = true;
    return {action};
}

QString RandomUser::check()
{
    // The validator governs typing from valid input; once a result stands in a
    // field, the toolkit lets edits through until the text is valid again.
    for (const char *name : Entries) {
        const QComboBox *entry = find<QComboBox>(name);
        QString text = entry->currentText();
        int position = 0;
        // The position is a dummy and the text a copy. Acceptable and Intermediate both clear the
        // mark, and only Invalid text needs a result behind it.
        if (entry->validator()->validate(text, position) != QValidator::Invalid)
            resultShown.remove(name);
        else if (!resultShown.value(name))
            return QStringLiteral("%1 holds \"%2\", which was never valid").arg(QLatin1String(name), text);
    }
    const QString unit = find<QLabel>("lbHddUnit")->text();
    if (unit != QLatin1String("[MB]") && unit != QLatin1String("[GB]") && unit != QLatin1String("[TB]"))
        return QStringLiteral("unit \"%1\"").arg(unit);

    // The three sub lists must be enabled exactly when the check box is checked.
    const bool checked = find<QCheckBox>("cbCalcTogether")->isChecked();
    for (const char *name : {"cbQualitySub", "cbResolutionSub", "cbFpsSub"}) {
        if (find<QComboBox>(name)->isEnabled() != checked)
            return QStringLiteral("%1 enabled while the check box is %2")
                .arg(QLatin1String(name), QLatin1String(checked ? "checked" : "unchecked"));
    }
    for (const ListShape &list : FixedLists) {
        const QComboBox *combo = find<QComboBox>(list.name);
        // Each fixed list keeps its length and always has a current entry, never index -1.
        if (combo->count() != list.count || combo->currentIndex() < 0)
            return QStringLiteral("%1 has %2 entries, current %3")
                .arg(QLatin1String(list.name))
                .arg(combo->count())
                .arg(combo->currentIndex());
    }
    const int resolution = find<QComboBox>("cbResolution")->currentIndex();
    // Resolution index 5 expects 15 frame rates, index 6 expects 10, and every other index expects
    // 30.
    const int frameRates = resolution == 5 ? 15 : resolution == 6 ? 10 : 30;
    const QComboBox *fps = find<QComboBox>("cbFps");
    if (fps->count() != frameRates || fps->currentIndex() < 0)
        return QStringLiteral("%1 frame rates at resolution %2").arg(fps->count()).arg(resolution);
    // A modal box still open here means it was not closed after the action.
    if (QApplication::activeModalWidget())
        return QStringLiteral("a modal box stayed open");
    if (!window.isVisible())
        return QStringLiteral("the window closed");
    return QString();
}

} // namespace

class tst_RandomUser : public QObject
{
    Q_OBJECT

private slots:
    void randomSession();
};

void tst_RandomUser::randomSession()
{
    // toUInt gives 0 for text that is not a number, so a malformed seed replays seed 0.
    const quint32 seed =
        qEnvironmentVariableIsSet("HDDCALC_SEED") ? qEnvironmentVariable("HDDCALC_SEED").toUInt() : 20261208u;
    // qEnvironmentVariableIntValue gives 0 for text that is not a number, and the loop then runs
    // no actions.
    const int actions =
        qEnvironmentVariableIsSet("HDDCALC_ACTIONS") ? qEnvironmentVariableIntValue("HDDCALC_ACTIONS") : 3000;
    Calculator window;
    window.show();
    // The window is shown and active before the first simulated input.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    RandomUser user(window, seed);

    QStringList recent;
    QMap<QString, int> kinds;
    for (int action = 1; action <= actions; ++action) {
        const auto [done, failure] = user.act();
        // Tally keys: the first two words for calculations, for example "Calculate HDD", a key of
        // its own for clicks that opened no list, and otherwise the first word, such as "key",
        // "type" or "paste".
        ++kinds[done.startsWith(QLatin1String("Calculate"))          ? done.section(QLatin1Char(' '), 0, 1)
                    : done.endsWith(QLatin1String("no list opened")) ? QStringLiteral("click, no list")
                                                                     : done.section(QLatin1Char(' '), 0, 0)];
        recent.append(done);
        // Only the last eight actions are kept, for the failure report.
        if (recent.size() > 8)
            recent.removeFirst();
        // check() runs only when the action reported no failure of its own.
        const QString wrong = failure.isEmpty() ? user.check() : failure;
        if (!wrong.isEmpty()) {
            QFAIL(qPrintable(QStringLiteral("seed %1, action %2: %3\n  last actions:\n    %4")
                                 .arg(seed)
                                 .arg(action)
                                 .arg(wrong, recent.join(QLatin1String("\n    ")))));
        }
    }
    QStringList summary;
    // QMap iterates in key order, so the summary is sorted by action kind.
    for (auto kind = kinds.cbegin(); kind != kinds.cend(); ++kind)
        summary.append(QStringLiteral("%1 x%2").arg(kind.key()).arg(kind.value()));
    qInfo("seed %u, %d actions, %d warnings: %s", seed, actions, user.warnings(),
          qPrintable(summary.join(QLatin1String(", "))));
}

HDDCALC_TEST_MAIN(tst_RandomUser)
#include "tst_randomuser.moc"
