/*
 * Hands out the registered renderer's last frame, or nothing when none is registered.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/render/Renderer.h"

namespace engine {

std::optional<std::string> ScreenCapture::Png()
{
    return _renderer != nullptr ? _renderer->ScreenshotPng() : std::nullopt;
}

} // namespace engine
