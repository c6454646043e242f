#pragma once
// The part of the screen that no notch or rounded corner covers, as the
// device reports it; a screen that reports none is safe edge to edge. Main
// thread only.

namespace engine {

class SafeArea {
public:
    // Pixels; the screen's width while the device has not told one.
    static float Width();
    // A negative width forgets the reported one.
    static void SetWidth(float width);

private:
    static inline float _width = -1.0f;
};

} // namespace engine
