/*
 * Keeps two records of locked ground: a set of single cells that decides whether a tap is
 * swallowed, and a list of rectangles with texts that decides what the player reads. LockZone
 * fills both and puts a lock component on the objects it finds, and UnlockZone undoes this for the
 * same two corners. A cell locked through SetPointLocked alone adds no text, yet still stops taps.
 */
#include "Map/Components/MapLockZonesComponent.h"

#include "Game.h"
#include "Map/Components/MapObjectLockedComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "UI/HUD/HUD.h"
#include "Utils/Utils.h"

#include <algorithm>

bool MapLockZonesComponent::Rect::Contains(IsoCell cell) const
{
    const auto x = static_cast<float>(cell.x);
    const auto y = static_cast<float>(cell.y);
    // The lower edges are excluded and the upper ones included, matching the loops in LockZone.
    // Corners (2,2) and (5,5) give X 2 and Width 3, so x 3, 4 and 5 are inside and x 2 is not.
    return X < x && x <= X + Width && Y < y && y <= Y + Height;
}

MapLockZonesComponent::Rect MapLockZonesComponent::ZoneRect(IsoCell start, IsoCell end)
{
    const int minX = std::min(start.x, end.x);
    const int minY = std::min(start.y, end.y);
    return {static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(std::max(start.x, end.x) - minX),
        static_cast<float>(std::max(start.y, end.y) - minY)};
}

void MapLockZonesComponent::LockZone(IsoCell start, IsoCell end, bool needFilter, const std::string& message)
{
    const Rect zone = ZoneRect(start, end);
    if (!message.empty()) {
        _messages.emplace_back(zone, message);
    }
    // The same cells the message covers: a locked cell always answers with its zone's text.
    const int minX = std::min(start.x, end.x);
    const int minY = std::min(start.y, end.y);
    // Starts one past the smaller corner, so two corners that share an x or a y lock no cell.
    for (int x = minX + 1; x <= std::max(start.x, end.x); ++x) {
        for (int y = minY + 1; y <= std::max(start.y, end.y); ++y) {
            SetPointLocked({x, y});
            LockObjectsOn({x, y}, needFilter);
        }
    }
}

void MapLockZonesComponent::UnlockZone(IsoCell start, IsoCell end)
{
    const Rect zone = ZoneRect(start, end);
    // Both calls normalise through ZoneRect, so swapped corners still match, while a different
    // pair of corners leaves the text in the list.
    const auto message = std::find_if(_messages.begin(), _messages.end(), [&zone](const auto& entry) { return entry.first == zone; });
    if (message != _messages.end()) {
        _messages.erase(message);
    }
    // Cells hold no count of the zones over them, so this also frees those shared with an
    // overlapping zone.
    for (int x = std::min(start.x, end.x); x <= std::max(start.x, end.x); ++x) {
        for (int y = std::min(start.y, end.y); y <= std::max(start.y, end.y); ++y) {
            SetPointUnlocked({x, y});
            UnlockObjectsOn({x, y});
        }
    }
}

std::optional<std::string> MapLockZonesComponent::GetMessage(IsoCell cell) const
{
    for (const auto& [zone, message] : _messages) {
        if (zone.Contains(cell)) {
            return message;
        }
    }
    return std::nullopt;
}

bool MapLockZonesComponent::onTileUp(IsoCell cell)
{
    if (!IsPointLocked(cell)) {
        return true;
    }
    const std::optional<std::string> message = GetMessage(cell);
    // A missing text or HUD skips only the message; the tap is stopped either way.
    if (message && !message->empty() && Game::HUD && Game::HUD->Content) {
        Utils::ShowFloatingText(Game::HUD->Content->GetTransform(), Utils::Localize(*message));
    }
    return false;
}

void MapLockZonesComponent::LockObjectsOn(IsoCell cell, bool needFilter) const
{
    if (Map == nullptr) {
        return;
    }
    for (MapObject* mapObject : Map->MapObjectsOn(cell)) {
        mapObject->AddMapComponent<MapObjectLockedComponent>().SetNeedFilter(needFilter);
    }
}

void MapLockZonesComponent::UnlockObjectsOn(IsoCell cell) const
{
    if (Map == nullptr) {
        return;
    }
    for (MapObject* mapObject : Map->MapObjectsOn(cell)) {
        mapObject->RemoveMapComponent<MapObjectLockedComponent>();
    }
}
