#pragma once
// How a sprite is shaded: as painted, or as a white silhouette of its picture
// whose opacity is the tint's alpha (the blinking highlight of a chosen object).

namespace engine {

enum class SpriteMaterial { Normal, WhiteBlink };

} // namespace engine
