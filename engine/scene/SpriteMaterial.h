#pragma once
// How a sprite is shaded: as painted, or as a white silhouette of its picture
// whose opacity is the tint's alpha (the blinking highlight of a chosen object),
// or greyed out like a UI image of something not available.

namespace engine {

enum class SpriteMaterial { Normal, WhiteBlink, Grey };

} // namespace engine
