/*
 * Answers look-ups into the constant tables of Catalogue.h. Each look-up checks its index against
 * its table and returns a null label, a bit rate of 0 or a fallback entry instead of reading
 * outside it. Main-stream and second-stream bit rates share one helper that turns a list position
 * into a step of BitRateTable through a slice.
 */
#include "Catalogue.h"

#include <algorithm>

namespace Catalogue {

namespace {

// A position counts from the slice's first step. In family 0's slice {3, 13}, position 0 is step
// 3, 512 kbit/s, and position 11 reaches count 11, so it gives 0.
float bitRateIn(QualitySlice slice, int position)
{
    if (position < 0 || position >= slice.count())
        return 0;
    return BitRateTable[slice.first + position].bitRate;
}

} // namespace

const char *qualityLabel(int index)
{
    if (index < 0 || index >= int(BitRateTable.size()))
        return nullptr;
    return BitRateTable[index].label;
}

float mainStreamBitRate(int family, int position)
{
    const DeviceFamily *device = deviceFamily(family);
    return bitRateIn(device ? device->mainQualities : AllQualities, position);
}

float subStreamBitRate(int position)
{
    return bitRateIn(SubQualities, position);
}

const DeviceFamily *deviceFamily(int family)
{
    if (family < 0 || family >= int(DeviceFamilies.size()))
        return nullptr;
    return &DeviceFamilies[family];
}

const ResolutionList &resolutionList(int selector)
{
    const bool known = selector >= 1 && selector <= SubResolutionSelector;
    // Selector 0 and any selector outside 1 to 3 both land on list 0.
    return ResolutionLists[known ? selector : 0];
}

// The largest pictures allow fewer frames per second; the rule goes by position.
const FrameRateRule &frameRateRule(int resolutionPosition)
{
    const auto rule = std::find_if(FrameRateRules.begin(), FrameRateRules.end(),
                                   [resolutionPosition](const auto &candidate) {
                                       return candidate.resolutionPosition == resolutionPosition;
                                   });
    // Position 5 gives at most 15 frames per second with position 14 selected; any unlisted
    // position gives 30.
    return rule != FrameRateRules.end() ? *rule : OtherFrameRates;
}

} // namespace Catalogue
