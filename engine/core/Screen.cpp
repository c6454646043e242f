/*
 * Keeps the last reported screen size and density in static fields, exactly as they were given.
 */
#include "engine/core/Screen.h"

namespace engine {

int Screen::Width() { return _width; }

int Screen::Height() { return _height; }

void Screen::SetSize(int width, int height)
{
    _width = width;
    _height = height;
}

float Screen::Dpi() { return _dpi; }

void Screen::SetDpi(float dpi) { _dpi = dpi; }

} // namespace engine
