/*
 * Turns bit rates, channels and motion share into daily recorded volumes, then into a disk size
 * for some days or days for a disk size, and formats the result with its unit; each unit step is a
 * factor of 1024.
 */
#include "StorageEstimate.h"

#include <QString>

#include <cmath>

namespace StorageEstimate {

namespace {
constexpr float PerKilo = 0.0009765625f; // 1/1024, exact in binary
constexpr float Kilo = 1024.0f;
constexpr float BytesPerBit = 0.125f;
constexpr float SecondsPerHour = 3600.0f;
constexpr float HoursPerDay = 24.0f;
constexpr float Percent = 100.0f;
} // namespace

// 50 % motion gives 12 hours, 43200 s.
float recordingSeconds(float motionPercent)
{
    const float hours = motionPercent * HoursPerDay / Percent;
    return hours * SecondsPerHour;
}

float dailyVolume(float bitRate, float channels, float seconds)
{
    // E.g. rate 2048, 1 channel, 43200 s: 2048 / 1024 * 43200 / 8 = 10800.
    return bitRate * PerKilo * channels * seconds * BytesPerBit;
}

DailyVolumes dailyVolumes(float mainRate, float secondRate, float channels, float motionPercent)
{
    const float seconds = recordingSeconds(motionPercent);
    return {dailyVolume(mainRate, channels, seconds), dailyVolume(secondRate, channels, seconds)};
}

float requiredGigabytes(DailyVolumes volumes, float days, bool withSecondStream)
{
    const float mainOnly = days * volumes.main * PerKilo;
    if (!withSecondStream)
        return mainOnly;
    return days * volumes.second * PerKilo + mainOnly;
}

float daysOnDisk(DailyVolumes volumes, float terabytes, bool withSecondStream)
{
    const float perDay = withSecondStream ? volumes.second + volumes.main : volumes.main;
    // A zero volume per day gives infinity or NaN, which resultText shows as an empty field.
    return terabytes / perDay * Kilo * Kilo;
}

ShownSize shownSize(float gigabytes)
{
    // Keeps the figure between 1 and 1024: 0.5 GB shows as 512 MB, 2048 GB as 2 TB.
    if (gigabytes < 1.0f)
        return {gigabytes * Kilo, Unit::MB};
    if (gigabytes < Kilo)
        return {gigabytes, Unit::GB};
    return {gigabytes * PerKilo, Unit::TB};
}

const char *unitLabel(Unit unit)
{
    switch (unit) {
    case Unit::MB:
        return "[MB]";
    case Unit::GB:
        return "[GB]";
    case Unit::TB:
        break;
    }
    return "[TB]";
}

QString resultText(float value)
{
    if (!std::isfinite(value))
        return QString();
    return QString::number(double(value), 'f', 2);
}

} // namespace StorageEstimate
