#include "UI/Screens/Estate/PuzzleBookBookmark.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <charconv>
#include <exception>
#include <utility>

namespace {

std::optional<int> PuzzleBookBookmarkNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<PuzzleBookBookmark::Rooms> PuzzleBookBookmark::RoomsOf(std::string_view nodeName)
{
    if (!nodeName.starts_with(NODE_PREFIX)) {
        return std::nullopt;
    }
    nodeName.remove_prefix(NODE_PREFIX.size());
    constexpr std::string_view AS = "_as_";
    const auto as = nodeName.find(AS);
    const std::optional<int> room = PuzzleBookBookmarkNumber(nodeName.substr(0, as));
    if (!room) {
        return std::nullopt;
    }
    Rooms rooms{*room, -1};
    if (as != std::string_view::npos) {
        const std::optional<int> shown = PuzzleBookBookmarkNumber(nodeName.substr(as + AS.size()));
        if (!shown) {
            return std::nullopt;
        }
        rooms.ShowRoom = *shown;
    }
    return rooms;
}

void PuzzleBookBookmark::Awake()
{
    engine::GameObject& root = GetGameObject();
    _activeRect = WindowLayout::Node(root, "_activeRect");
    _inactiveRect = WindowLayout::Node(root, "_inactiveRect");
    _lockActiveRect = WindowLayout::Node(root, "_lockActiveRect");
    _lockInactiveRect = WindowLayout::Node(root, "_lockInactiveRect");
    _button = WindowLayout::BasicButtonAt(root, "_button");
    _activeIcon = WindowLayout::ImageAt(root, "_activeIcon");
    _inactiveIcon = WindowLayout::ImageAt(root, "_inactiveIcon");
    _lockActiveIcon = WindowLayout::ImageAt(root, "_lockActiveIcon");
    _lockInactiveIcon = WindowLayout::ImageAt(root, "_lockInactiveIcon");
    if (const std::optional<Rooms> rooms = RoomsOf(root.Name())) {
        SetRooms(rooms->Room, rooms->ShowRoom);
    }
}

void PuzzleBookBookmark::SetRooms(int roomId, int showRoomId)
{
    _roomId = roomId;
    _showRoomId = showRoomId;
}

void PuzzleBookBookmark::Init(std::function<void(int)> onClick)
{
    _onClick = std::move(onClick);
    if (_button != nullptr && !_clickBound) {
        _clickBound = true;
        const engine::Handle<PuzzleBookBookmark> self(this);
        _button->onClick().Subscribe([self](engine::Unit) {
            if (self) {
                self->Click();
            }
        });
    }
    UpdateImage();
}

void PuzzleBookBookmark::Click()
{
    if ((_state == BookBookmarkState::Inactive || _state == BookBookmarkState::LockInactive) && _onClick) {
        _onClick(_roomId);
    }
}

void PuzzleBookBookmark::SetState(BookBookmarkState state)
{
    if (state == _state) {
        return;
    }
    _state = state;
    WindowLayout::SetActive(_activeRect.Get(), state == BookBookmarkState::Active);
    WindowLayout::SetActive(_inactiveRect.Get(), state == BookBookmarkState::Inactive);
    WindowLayout::SetActive(_lockActiveRect.Get(), state == BookBookmarkState::LockActive);
    WindowLayout::SetActive(_lockInactiveRect.Get(), state == BookBookmarkState::LockInactive);
}

void PuzzleBookBookmark::UpdateImage()
{
    const std::string path = GetIconPath();
    if (path == _lastIconPath) {
        return;
    }
    _lastIconPath = path;
    const engine::Handle<PuzzleBookBookmark> self(this);
    // An icon that arrives after another was asked for is dropped.
    const auto stillWanted = [self, path] { return self && self->_lastIconPath == path; };
    for (const auto* icon : {&_activeIcon, &_inactiveIcon, &_lockActiveIcon, &_lockInactiveIcon}) {
        if (engine::Image* image = icon->Get()) {
            IconPlacer::LoadFromAssets(image, path, true, true, stillWanted)
                .Done([](auto&&) {}, [](const std::exception_ptr&) {});
        }
    }
}
