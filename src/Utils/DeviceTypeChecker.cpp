/*
 * Classifies by side ratio first and by diagonal in inches second, after unknown sizes that would
 * divide by zero are sorted out.
 */
#include "Utils/DeviceTypeChecker.h"

#include "engine/core/Screen.h"

#include <algorithm>
#include <cmath>

DeviceTypeChecker::DeviceType DeviceTypeChecker::GetDeviceType()
{
    return GetDeviceType(engine::Screen::Width(), engine::Screen::Height(), engine::Screen::Dpi());
}

DeviceTypeChecker::DeviceType DeviceTypeChecker::GetDeviceType(int width, int height, float dpi)
{
    int longer = std::max(width, height);
    int shorter = std::min(width, height);
    if (dpi == 0.0f || shorter == 0) {
        return DeviceType::Phone;
    }
    // Whole-number division: 2340 by 1080 gives 2, a phone at once, while 1920 by 1080 gives 1 and
    // goes on to the diagonal.
    if (longer / shorter > 1) {
        return DeviceType::Phone;
    }
    // For example, 2048 by 1536 at 264 dpi is about 9.7 inches, a tablet.
    float diagonal = std::sqrt(std::pow(static_cast<float>(width) / dpi, 2.0f) + std::pow(static_cast<float>(height) / dpi, 2.0f));
    return diagonal <= MaxPhoneDiagonal ? DeviceType::Phone : DeviceType::Tablet;
}
