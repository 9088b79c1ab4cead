#pragma once
// What the four brand placements share when they report: the exposure
// rounding and the impression-and-exposure pair of one brand, and the
// current sponsor set's secondary brand.
#include <string>

class BrandPlacementContent;
struct BrandPlacementUnit;

namespace brand {

/// Seconds to hundredths: the single-precision product seconds x 100, rounded
/// half to even, over 100 (2.345 -> 2.34, 2.355 -> 2.36).
double RoundExposure(float seconds);

/// The current sponsor set; null when none is current.
const BrandPlacementContent* CurrentContent();
/// The secondary brand the rotation stands on in the current set; null when
/// no secondary is available or the rotation has not reached one yet.
const BrandPlacementUnit* CurrentSecondary();

/// `impressionEvent` with `impressions`, then `exposureEvent` with the seconds.
void SendImpressionAndExposure(const char* impressionEvent, const char* exposureEvent, const std::string& source,
                               const std::string& medium, int impressions, double seconds);

} // namespace brand
