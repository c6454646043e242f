#pragma once
// Tells a phone from a tablet by the screen's shape and size.

class DeviceTypeChecker {
public:
    enum class DeviceType {
        Tablet = 0,
        Phone = 1,
    };

    DeviceTypeChecker() = delete;

    // For the screen the game draws on.
    static DeviceType GetDeviceType();
    // A phone when the longer side is at least twice the shorter or the diagonal
    // is at most 6.5 inches. A screen whose density or size is not known (0) counts
    // as a phone.
    static DeviceType GetDeviceType(int width, int height, float dpi);

private:
    static constexpr float MaxPhoneDiagonal = 6.5f;
};
