/*
 * Stores the fill fraction, testing NaN first because it passes both range comparisons.
 */
#include "platform/ui/Image.hpp"

#include <cmath>

namespace ui {

void Image::SetFillAmount(float amount) {
    if (std::isnan(amount)) amount = 0;
    fillAmount_ = amount < 0 ? 0 : (amount > 1 ? 1 : amount);
}

} // namespace ui
