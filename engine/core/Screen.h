#pragma once
// The size and density of the screen the game draws on, as the render layer
// reports them. Main thread only.

namespace engine {

class Screen {
public:
    // Pixels.
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    // Dots per inch; 0 while the device has not told it.
    static float Dpi();
    static void SetDpi(float dpi);

private:
    static inline int _width = 0;
    static inline int _height = 0;
    static inline float _dpi = 0.0f;
};

} // namespace engine
