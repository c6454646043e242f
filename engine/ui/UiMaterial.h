#pragma once
// How an image is shaded: as painted, or greyed out (a disabled look).

namespace engine {

enum class UiMaterial { Normal, Grey };

} // namespace engine
