#pragma once
// The drawn screen for code that sends it elsewhere (the hosting page asks for
// it): the host that draws registers its renderer; without one there is no
// picture.

#include <optional>
#include <string>

namespace engine {

class Renderer;

class ScreenCapture {
public:
    // Null unregisters; the renderer must outlive its registration.
    static void SetRenderer(Renderer* renderer) { _renderer = renderer; }
    // The last finished frame as a PNG file's bytes (24-bit RGB); none without a renderer.
    static std::optional<std::string> Png();

private:
    static inline Renderer* _renderer = nullptr;
};

} // namespace engine
