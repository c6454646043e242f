#pragma once
// A pointer held down at one screen point, for the benchmarks' touch controllers.

#include "Utils/Gestures/IPointerInput.h"

namespace bench {

class HeldPointer : public IPointerInput {
public:
    explicit HeldPointer(engine::Vector2 position) : _position(position) {}

    int TouchCount() const override { return 0; }
    Touch GetTouch(int) const override { return {}; }
    bool PrimaryButtonWentDown() const override { return true; }
    bool PrimaryButtonWentUp() const override { return false; }
    engine::Vector2 MousePosition() const override { return _position; }

private:
    engine::Vector2 _position;
};

} // namespace bench
