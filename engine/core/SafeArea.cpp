/*
 * Gives the stored width, or the screen's current width while the stored one is negative; zero
 * counts as reported.
 */
#include "engine/core/SafeArea.h"

#include "engine/core/Screen.h"

namespace engine {

float SafeArea::Width() { return _width >= 0.0f ? _width : static_cast<float>(Screen::Width()); }

void SafeArea::SetWidth(float width) { _width = width < 0.0f ? -1.0f : width; }

} // namespace engine
