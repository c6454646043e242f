#pragma once
// One piece of an estate puzzle picture: the whole picture cut to the piece's
// shape by its template, and the piece's backing image (the collect window's
// blink draws it). Hidden until its picture has loaded.

#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class GameObject;
class Image;
} // namespace engine
class PuzzleItem;

class PuzzlePart : public engine::Component {
public:
    engine::Handle<engine::Image> picture;
    engine::Handle<engine::Image> back;
    // The piece's place on its picture, from 1; 0 when not known. A picture
    // without art shows it on the piece, as the whole picture's stand-in on
    // every piece would not tell one piece from another.
    int Number = 0;

    // The template of piece asset number `pos` (from 1) of the picture's size.
    static std::string AssetPath(const PuzzleItem& puzzle, int pos);
    // A new piece made from AssetPath under `parent`, given once its picture
    // has loaded; none when the template is missing.
    static engine::Promise<PuzzlePart*> Of(engine::GameObject* parent, const PuzzleItem& puzzle, int pos);

    // The piece of a layout node, added and bound to the node's parts when missing.
    static PuzzlePart& On(engine::GameObject& node);

    engine::Promise<void> LoadImage(const PuzzleItem& puzzle);

private:
    // A stand-in picture labelled with the piece's Number instead.
    void NumberStandIn();
};
