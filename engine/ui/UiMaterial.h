#pragma once
// How an image is shaded: as painted, greyed out (a disabled look), or as a
// white silhouette of its picture whose opacity is the tint's alpha (a blink).

namespace engine {

enum class UiMaterial { Normal, Grey, WhiteBlink };

} // namespace engine
