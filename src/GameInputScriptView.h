#pragma once
// An input script's view of the running game: "loaded" is the game's loading
// complete, the preloader gone and a map shown, cells go through the shown map's grid and camera,
// map objects are found by their model id or node name among the shown map's objects,
// and UI paths name active objects either from a root ("Canvas/HUD/btnShop")
// or from below any root ("HUD/btnShop").

#include "engine/render/IInputScriptView.h"

namespace engine {
class GameObject;
class RectMask2D;
} // namespace engine

class GameInputScriptView : public engine::IInputScriptView {
public:
    bool IsMapShown() const override;
    std::optional<engine::Vector2> CellScreenPoint(engine::Vector2 cell) const override;
    // A map object's name is its model id or its node's name; its tap point is one the map's touch
    // controller picks it at with no UI over it, the middle of its largest shape
    // when nothing stands in front of that.
    std::optional<MapObjectSight> MapObjectOnScreen(std::string_view name) const override;
    std::optional<engine::Rect> UiElementScreenRect(std::string_view path) const override;
    // The first point, from the middle of its shown part outwards, where the
    // element or one of its children is the top thing the pointer hits (a bubble
    // half under a HUD column); its middle when no such point is found, as for
    // an element that takes no hits itself.
    std::optional<engine::Vector2> UiElementTapPoint(std::string_view path) const override;
    // The element's text or the first text below it; a map object without art
    // gives the name drawn over it, and a picture showing the stand-in tile of
    // missing art (with no text below it) that tile's label.
    std::optional<std::string> UiElementText(std::string_view path) const override;
    // The top window of the window controller, checked as WindowSightCheck sees it.
    std::vector<std::string> WindowFaults(std::string_view className) const override;

    // The element's whole rectangle on screen, in script pixels; none without a rectangle.
    static std::optional<engine::Rect> ScreenRect(const engine::GameObject& element);
    // The part of it that the masks above it leave in sight; none when they hide it all.
    static std::optional<engine::Rect> ShownPart(const engine::GameObject& element);
    // What a mask on the node leaves in sight, on screen, its padding taken in.
    static std::optional<engine::Rect> ClipRect(const engine::GameObject& node, const engine::RectMask2D& mask);
};
