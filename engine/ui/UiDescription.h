#pragma once
// UI templates written as JSON scene descriptions: a tree of nodes, each with
// a name and optionally a rectangle, an image, a text, a button, a canvas group
// and children. Layout is data; behaviour is added by the code that opens the
// template. Reading is tolerant: a wrong member keeps its default and is logged.
// A node without "position" sits with its pivot on its anchors. Anchors and
// pivots are fractions from 0 to 1; sizes and positions lie within
// DescriptionReader::MaxCoordinate; a text's size is at most 1000.
// An image or text with "raycast": false lets the pointer through to what lies under it.
// A node with "active": false starts switched off, its children with it.
// An image with "rounded": true, or a "label", has no art yet: it is drawn as a
// rounded tile of its colour, with the label's short text on it.
// A text's "outline" ({"color": [...], "width": a share of its size}) rings its glyphs.
//
//   {"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 0], "size": [0, 0], "pivot": [0.5, 0.5]},
//    "image": {"color": [0, 0, 0, 0.6]}, "canvasGroup": true,
//    "children": [{"name": "title", "text": {"value": "", "size": 48, "alignment": "MiddleCenter"}}]}

#include "engine/scene/Template.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class UiDescription {
public:
    // The builder of the template described by `text` (`source` names it in
    // log lines); none (logged) when the text is not a JSON object.
    static std::optional<Template::Builder> FromText(const std::string& source, std::string_view text);
};

} // namespace engine
