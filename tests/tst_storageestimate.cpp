// The arithmetic alone, without a display: single-precision steps, the unit
// choice on the unrounded amount, and the two calculations agreeing.
#include "StorageEstimate.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace StorageEstimate;

// QTEST_APPLESS_MAIN runs these tests without a QApplication, since they call only the
// StorageEstimate functions.
class tst_StorageEstimate : public QObject
{
    Q_OBJECT

private slots:
    void recordingSeconds_data();
    void recordingSeconds();
    void dailyVolume_data();
    void dailyVolume();
    void requiredGigabytes_data();
    void requiredGigabytes();
    void shownSize_data();
    void shownSize();
    void daysOnDisk_data();
    void daysOnDisk();
    void nothingRecorded();
    void resultText_data();
    void resultText();
    void calculationsAgree();
};

void tst_StorageEstimate::recordingSeconds_data()
{
    QTest::addColumn<float>("motion");
    // Expected recording seconds per day: motion percent times 864.
    QTest::addColumn<float>("seconds");

    // Fractions of an hour count: 5 % of a day is 1.2 hours, not 1.
    QTest::newRow("5") << 5.0f << 4320.0f;
    QTest::newRow("10") << 10.0f << 8640.0f;
    QTest::newRow("15") << 15.0f << 12960.0f;
    QTest::newRow("25") << 25.0f << 21600.0f;
    QTest::newRow("30") << 30.0f << 25920.0f;
    QTest::newRow("35") << 35.0f << 30239.998046875f; // 8.4 hours is not exact in binary
    QTest::newRow("50") << 50.0f << 43200.0f;
    QTest::newRow("95") << 95.0f << 82080.0f;
    QTest::newRow("100") << 100.0f << 86400.0f;
    // No motion gives no recording time.
    QTest::newRow("0") << 0.0f << 0.0f;
}

void tst_StorageEstimate::recordingSeconds()
{
    QFETCH(float, motion);
    QFETCH(float, seconds);
    // Both sides are widened from float, so the single-precision result is compared with a
    // single-precision expectation.
    QCOMPARE(double(StorageEstimate::recordingSeconds(motion)), double(seconds));
}

void tst_StorageEstimate::dailyVolume_data()
{
    QTest::addColumn<float>("bitRate");
    QTest::addColumn<float>("channels");
    QTest::addColumn<float>("seconds");
    QTest::addColumn<float>("megabytes");

    // Megabytes are rate times channels times seconds divided by 8192. For example, 4096 × 86400 /
    // 8192 = 43200.
    QTest::newRow("4.0M, 1, full day") << 4096.0f << 1.0f << 86400.0f << 43200.0f;
    QTest::newRow("512K, 1, full day") << 512.0f << 1.0f << 86400.0f << 5400.0f;
    QTest::newRow("4.0M, 16, full day") << 4096.0f << 16.0f << 86400.0f << 691200.0f;
    QTest::newRow("512K, 16, full day") << 512.0f << 16.0f << 86400.0f << 86400.0f;
    QTest::newRow("4.0M, 1, 10 %") << 4096.0f << 1.0f << 8640.0f << 4320.0f;
    // 128 × 4320 / 8192 = 67.5, a fractional megabyte count that must survive.
    QTest::newRow("128K, 1, 5 %") << 128.0f << 1.0f << 4320.0f << 67.5f;
    QTest::newRow("640K, 3, 35 %") << 640.0f << 3.0f << 30239.998046875f << 7087.49951171875f;
    QTest::newRow("2.5M, 13, 70 %") << 2560.0f << 13.0f << 60479.99609375f << 245699.984375f;
    // A zero bit rate gives zero megabytes whatever the channels and time.
    QTest::newRow("no rate") << 0.0f << 16.0f << 86400.0f << 0.0f;
}

void tst_StorageEstimate::dailyVolume()
{
    QFETCH(float, bitRate);
    QFETCH(float, channels);
    QFETCH(float, seconds);
    QFETCH(float, megabytes);
    QCOMPARE(double(StorageEstimate::dailyVolume(bitRate, channels, seconds)), double(megabytes));
}

void tst_StorageEstimate::requiredGigabytes_data()
{
    QTest::addColumn<float>("mainRate");
    QTest::addColumn<float>("secondRate");
    QTest::addColumn<float>("channels");
    QTest::addColumn<float>("motion");
    QTest::addColumn<float>("days");
    QTest::addColumn<float>("mainOnly");
    QTest::addColumn<float>("both");

    // Main only: 43200 MB a day × 30 / 1024 = 1265.625 GB. Both streams add 5400 MB a day: 48600 ×
    // 30 / 1024 = 1423.828125.
    QTest::newRow("1 ch, 30 days") << 4096.0f << 512.0f << 1.0f << 100.0f << 30.0f << 1265.625f << 1423.828125f;
    QTest::newRow("16 ch, 30 days") << 4096.0f << 512.0f << 16.0f << 100.0f << 30.0f << 20250.0f << 22781.25f;
    QTest::newRow("10 %, 1 day") << 4096.0f << 512.0f << 1.0f << 10.0f << 1.0f << 4.21875f << 4.74609375f;
    // 512 kbit/s at 4320 s gives 270 MB, and 270 / 1024 = 0.263671875 GB. Adding 67.5 MB for the
    // second stream gives 337.5 / 1024.
    QTest::newRow("5 %, 1 day") << 512.0f << 128.0f << 1.0f << 5.0f << 1.0f << 0.263671875f << 0.32958984375f;
    // Rounded in every step, as tools/estimate-model.py works it out.
    QTest::newRow("35 %, 21 days") << 1024.0f << 512.0f << 7.0f << 35.0f << 21.0f << 542.6366577148438f
                                   << 813.9549560546875f;
    // Zero days need zero space.
    QTest::newRow("no days") << 4096.0f << 512.0f << 1.0f << 100.0f << 0.0f << 0.0f << 0.0f;
}

void tst_StorageEstimate::requiredGigabytes()
{
    QFETCH(float, mainRate);
    QFETCH(float, secondRate);
    QFETCH(float, channels);
    QFETCH(float, motion);
    QFETCH(float, days);
    QFETCH(float, mainOnly);
    QFETCH(float, both);

    // dailyVolumes is computed once. The bool then chooses between the main stream alone and both
    // streams together.
    const DailyVolumes volumes = dailyVolumes(mainRate, secondRate, channels, motion);
    QCOMPARE(double(StorageEstimate::requiredGigabytes(volumes, days, false)), double(mainOnly));
    QCOMPARE(double(StorageEstimate::requiredGigabytes(volumes, days, true)), double(both));
}

void tst_StorageEstimate::shownSize_data()
{
    QTest::addColumn<float>("gigabytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unit");

    // The largest float below 1, to probe the MB/GB boundary.
    const float belowOne = std::nextafter(1.0f, 0.0f);
    // clang-format off
    QTest::newRow("nothing") << 0.0f << "0.00" << "[MB]";
    // Times 1024 this rounds to "1024.00", yet the unit stays MB because the unit is chosen on the
    // unrounded amount.
    QTest::newRow("a little below 1 GB") << belowOne << "1024.00" << "[MB]";
    // From exactly 1 GB the unit is GB.
    QTest::newRow("exactly 1 GB") << 1.0f << "1.00" << "[GB]";
    QTest::newRow("a little below 1024 GB") << 1023.996f << "1024.00" << "[GB]";
    QTest::newRow("just below 1024 GB") << std::nextafter(1024.0f, 0.0f) << "1024.00" << "[GB]";
    // From exactly 1024 GB the unit is TB.
    QTest::newRow("exactly 1024 GB") << 1024.0f << "1.00" << "[TB]";
    // 1423.828125 / 1024 ≈ 1.3904, shown as "1.39".
    QTest::newRow("1 ch, 30 days, both") << 1423.828125f << "1.39" << "[TB]";
    // 20250 / 1024 ≈ 19.775, which rounds up to "19.78".
    QTest::newRow("16 ch, main") << 20250.0f << "19.78" << "[TB]";
    QTest::newRow("10 %, main") << 4.21875f << "4.22" << "[GB]";
    // Below 1 GB the amount is shown in MB: 0.32958984375 × 1024 = 337.5.
    QTest::newRow("5 %, both") << 0.32958984375f << "337.50" << "[MB]";
    // clang-format on
}

void tst_StorageEstimate::shownSize()
{
    QFETCH(float, gigabytes);
    QFETCH(QString, text);
    QFETCH(QString, unit);

    const ShownSize size = StorageEstimate::shownSize(gigabytes);
    QCOMPARE(StorageEstimate::resultText(size.value), text);
    // unitLabel returns Latin-1 characters, converted here for the comparison.
    QCOMPARE(QString::fromLatin1(unitLabel(size.unit)), unit);
}

void tst_StorageEstimate::daysOnDisk_data()
{
    QTest::addColumn<float>("mainRate");
    QTest::addColumn<float>("channels");
    QTest::addColumn<float>("motion");
    QTest::addColumn<float>("terabytes");
    QTest::addColumn<QString>("mainOnly");
    QTest::addColumn<QString>("both");

    // clang-format off
    QTest::newRow("1 ch, 1 TB") << 4096.0f << 1.0f << 100.0f << 1.0f << "24.27" << "21.58";
    // 4 × 1048576 / 691200 ≈ 6.07 days.
    QTest::newRow("16 ch, 4 TB") << 4096.0f << 16.0f << 100.0f << 4.0f << "6.07" << "5.39";
    QTest::newRow("10 %, 1 TB") << 4096.0f << 1.0f << 10.0f << 1.0f << "242.73" << "215.76";
    // A zero-size disk holds zero days.
    QTest::newRow("no disk") << 4096.0f << 1.0f << 100.0f << 0.0f << "0.00" << "0.00";
    // Rate times 1/1024 times channels, then seconds: the other order shows 2958.95.
    QTest::newRow("384K, 5 ch, 35 %") << 384.0f << 5.0f << 35.0f << 20.0f << "2958.94" << "1268.12";
    // A GB result fed back as terabytes, a float before anything else: tools/estimate-model.py days 5 35 738.28 512 512
    QTest::newRow("738.28 TB fed back") << 512.0f << 5.0f << 35.0f << 738.28f << "81919.88" << "40959.94";
    // clang-format on
}

void tst_StorageEstimate::daysOnDisk()
{
    QFETCH(float, mainRate);
    QFETCH(float, channels);
    QFETCH(float, motion);
    QFETCH(float, terabytes);
    QFETCH(QString, mainOnly);
    QFETCH(QString, both);

    // The second stream's rate is fixed at 512 kbit/s for every row.
    const DailyVolumes volumes = dailyVolumes(mainRate, 512.0f, channels, motion);
    QCOMPARE(StorageEstimate::resultText(StorageEstimate::daysOnDisk(volumes, terabytes, false)), mainOnly);
    QCOMPARE(StorageEstimate::resultText(StorageEstimate::daysOnDisk(volumes, terabytes, true)), both);
}

void tst_StorageEstimate::nothingRecorded()
{
    const DailyVolumes none = dailyVolumes(0.0f, 0.0f, 1.0f, 100.0f);
    // Zero rates need zero gigabytes.
    QCOMPARE(double(StorageEstimate::requiredGigabytes(none, 30.0f, true)), 0.0);
    // Dividing a disk by zero daily volume gives infinity.
    QVERIFY(std::isinf(StorageEstimate::daysOnDisk(none, 1.0f, false)));
    // Zero disk over zero volume gives NaN.
    QVERIFY(std::isnan(StorageEstimate::daysOnDisk(none, 0.0f, true)));
    // A second stream alone still gives a figure.
    const DailyVolumes secondOnly = dailyVolumes(0.0f, 512.0f, 1.0f, 100.0f);
    // 1048576 MB / 5400 MB a day ≈ 194.18 days.
    QCOMPARE(StorageEstimate::resultText(StorageEstimate::daysOnDisk(secondOnly, 1.0f, true)),
             QStringLiteral("194.18"));
}

void tst_StorageEstimate::resultText_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0.0f << "0.00";
    QTest::newRow("two decimals") << 19.775390625f << "19.78";
    // The text has no thousands separator.
    QTest::newRow("no grouping") << 10000.0f << "10000.00";
    QTest::newRow("large") << 1.0e9f << "1000000000.00";
    // Infinity and NaN both give empty text, not a figure.
    QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << "";
    QTest::newRow("undefined") << std::numeric_limits<float>::quiet_NaN() << "";
}

void tst_StorageEstimate::resultText()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    QCOMPARE(StorageEstimate::resultText(value), text);
}

// The size shown for D days, read back as terabytes, gives D days again within
// what the two-decimal display of the size loses. Every quality, channel count
// and motion step, days across the validators' range.
void tst_StorageEstimate::calculationsAgree()
{
    // Day counts from 1 to 10000 cover results in every unit.
    const float dayCounts[] = {1, 2, 7, 14, 21, 30, 45, 90, 180, 365, 730, 1000, 3650, 10000};
    // The bit rates the window offers for each stream, in kbit/s.
    const float mainRates[] = {512, 640, 768, 896, 1024, 1536, 2048, 2560, 3072, 3584, 4096};
    const float secondRates[] = {128, 256, 384, 512};
    // Every unit a result is shown in is collected. The final comparison then proves the loops
    // reached MB, GB and TB.
    QSet<QString> units; // fed back from each unit it is shown in
    for (const bool withSecond : {false, true}) {
        for (const float main : mainRates) {
            for (const float second : secondRates) {
                for (int channels = 1; channels <= 16; ++channels) {
                    for (int motion = 5; motion <= 100; motion += 5) {
                        const DailyVolumes volumes = dailyVolumes(main, second, channels, motion);
                        for (const float days : dayCounts) {
                            const ShownSize size = StorageEstimate::shownSize(
                                StorageEstimate::requiredGigabytes(volumes, days, withSecond));
                            // The rounded text is read back, as a user would enter it.
                            const float shown = StorageEstimate::resultText(size.value).toFloat();
                            // Converts the shown value to terabytes: GB divided by 1024, MB by
                            // 1024².
                            const float perTerabyte = size.unit == Unit::TB ? 1.0f
                                : size.unit == Unit::GB                     ? 1024.0f
                                                                            : 1024.0f * 1024.0f;
                            const float back = StorageEstimate::daysOnDisk(volumes, shown / perTerabyte, withSecond);
                            // The shown size is off the true one by at most 0.005.
                            const double allowed = days * (0.005 / (shown - 0.005)) + days * 1e-6;
                            if (std::abs(back - days) > allowed) {
                                QFAIL(qPrintable(QStringLiteral("%1 days at %2 %, %3 channels, %4/%5 kbit/s: "
                                                                "%6 %7 gives back %8 days")
                                                     .arg(days)
                                                     .arg(motion)
                                                     .arg(channels)
                                                     .arg(main)
                                                     .arg(second)
                                                     .arg(shown)
                                                     .arg(QLatin1String(unitLabel(size.unit)))
                                                     .arg(back)));
                            }
                            units.insert(QLatin1String(unitLabel(size.unit)));
                        }
                    }
                }
            }
        }
    }
    // The braced set is parenthesised so its commas do not split the macro's arguments.
    QCOMPARE(units, (QSet<QString>{"[MB]", "[GB]", "[TB]"}));
}

QTEST_APPLESS_MAIN(tst_StorageEstimate)
#include "tst_storageestimate.moc"
