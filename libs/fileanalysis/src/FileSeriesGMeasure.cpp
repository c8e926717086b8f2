/*
 * Feeds the block's stored transmission and distance, and a table index computed once at
 * construction, into the base family's conversion steps.
 */
#include "FileSeriesGMeasure.h"

#include "calorix/common/MeasureValues.h"
#include "calorix/fileanalysis/ParamBlock.h"
#include "calorix/thermo/NumericGuards.h"
#include "calorix/thermo/TableSearch.h"

namespace calorix::fileanalysis {

namespace file_series_g {

constexpr int kSecondReferenceTenths = 23;

} // namespace file_series_g

SeriesGMeasure::SeriesGMeasure()
    : m_secondReferenceIndex(static_cast<uint16_t>(thermo::tableIndex(file_series_g::kSecondReferenceTenths)))
{
}

int SeriesGMeasure::transmissionHundredths() const
{
    return ownWord(BlockWord::OpticalTransmittance);
}

float SeriesGMeasure::removeDistance(float apparent, float) const
{
    // The distance passed in is ignored: a stored word of 15 means 1.5 metres whatever the caller
    // asks for.
    return removeForwardDistance(apparent, exactTenths(ownWord(BlockWord::Distance)));
}

} // namespace calorix::fileanalysis
