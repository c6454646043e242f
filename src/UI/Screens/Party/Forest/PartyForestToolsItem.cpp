/*
 * Shows a pack's contents as count objects matched by index to the forest's static tools, and
 * redraws them when the pack reports an update. Init draws once and subscribes if the item is
 * active; otherwise OnEnable subscribes later. OnDisable drops the subscription, so OnEnable also
 * redraws to catch up on changes made while hidden. Draw and OnTimer are virtual, so an update
 * also reaches what a derived kind adds.
 */
#include "UI/Screens/Party/Forest/PartyForestToolsItem.h"

#include "Network/Queries/ServerObjects/Party/PartyForestStatic.h"
#include "Static/Items/Item.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Party/Forest/PartyForestWindow.h"
#include "User/Offers/Party/PartyForestPack.h"
#include "User/Offers/Party/UserPartyForest.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace {

// Puts the count object under the anchor, centred, at the scale.
void PlaceUnder(engine::GameObject& object, engine::GameObject& anchor, float scale)
{
    // The parent is set first because the position and scale that follow are relative to it.
    object.SetParent(&anchor, false);
    object.GetTransform().SetLocalPosition({0, 0, 0});
    object.GetTransform().SetLocalScale({scale, scale, 1});
}

} // namespace

void PartyForestToolsItem::Init(PartyForestWindow* window, std::shared_ptr<PartyForestPack> pack)
{
    _pack = std::move(pack);
    _window = window;
    DrawToolPictures();
    Draw();
    SetState(State());
    OnTimer();
    // Before the first Init ends, OnEnable does nothing, so an item that is already active has to
    // subscribe here.
    if (!_isInited && GetGameObject().ActiveInHierarchy() && !_isSubscribed) {
        AddListeners();
    }
    _isInited = true;
}

void PartyForestToolsItem::AddListeners()
{
    RemoveListeners();
    if (_pack != nullptr) {
        _packListener = _pack->OnUpdated.Subscribe([this] {
            Draw();
            OnTimer();
        });
        // Set only when there is a pack, so an item without one tries again at its next OnEnable.
        _isSubscribed = true;
    }
}

void PartyForestToolsItem::RemoveListeners()
{
    _packListener.Dispose();
    _isSubscribed = false;
}

void PartyForestToolsItem::Draw()
{
    const UserPartyForest* forest = _window != nullptr ? _window->Forest() : nullptr;
    const PartyForestStatic* items = forest != nullptr ? forest->Static() : nullptr;
    // The layout positions are saved once, before any count object is moved under an anchor;
    // saving them later would record the moved places.
    if (previousPositions.empty()) {
        for (engine::GameObject* object : countObjects) {
            previousPositions.push_back(object->GetTransform().LocalPosition());
        }
    }
    // A pack whose contents are not known yet counts as empty, which hides the count objects.
    const std::vector<ItemCount> contents = _pack != nullptr ? _pack->OutItems.value_or(std::vector<ItemCount>{})
                                                             : std::vector<ItemCount>{};
    std::size_t nextAnchor = 0;
    // Runs from the last tool to the first, so with two entries the higher index gets the first
    // anchor: tools 0 and 2 put tool 2 at twoItemsPositions[0] and tool 0 at [1].
    for (std::size_t k = countTexts.size(); k-- > 0;) {
        const auto tool = items != nullptr && k < items->Tools.size() ? items->Tools[k] : nullptr;
        const auto entry = std::find_if(contents.begin(), contents.end(),
            [&tool](const ItemCount& count) { return tool != nullptr && count.ItemId == tool->Id; });
        engine::GameObject* object = k < countObjects.size() ? countObjects[k] : nullptr;
        if (object == nullptr) {
            continue;
        }
        object->SetActive(entry != contents.end());
        if (entry == contents.end()) {
            continue;
        }
        countTexts[k]->SetText("x" + std::to_string(entry->Count));
        if (contents.size() == 1 && oneItemPosition != nullptr) {
            PlaceUnder(*object, *oneItemPosition, 1.5f);
        } else if (contents.size() == 2 && nextAnchor < twoItemsPositions.size()) {
            PlaceUnder(*object, *twoItemsPositions[nextAnchor++], 1.0f);
        } else if (toolsImages != nullptr) {
            // Undoes an earlier move under an anchor, for when an update changes the number of
            // entries, say from one to three.
            object->SetParent(toolsImages, false);
            object->GetTransform().SetLocalPosition(previousPositions[k]);
            object->GetTransform().SetLocalScale({1, 1, 1});
        }
    }
}

void PartyForestToolsItem::DrawToolPictures()
{
    const UserPartyForest* forest = _window != nullptr ? _window->Forest() : nullptr;
    const PartyForestStatic* items = forest != nullptr ? forest->Static() : nullptr;
    for (std::size_t k = 0; items != nullptr && k < toolPictures.size() && k < items->Tools.size(); ++k) {
        if (toolPictures[k] != nullptr && items->Tools[k] != nullptr) {
            IconPlacer::LoadItemImage(toolPictures[k], *items->Tools[k]).Done();
        }
    }
}

void PartyForestToolsItem::OnEnable()
{
    if (_isInited && !_isSubscribed) {
        AddListeners();
        Draw();
    }
}

void PartyForestToolsItem::OnDisable() { RemoveListeners(); }

void PartyForestToolsItem::OnDestroy()
{
    RemoveListeners();
    // Click subscriptions last through disabling and end only here, unlike the pack listener.
    _clicks.Clear();
}

engine::Vector3 PartyForestToolsItem::ToolsPosition() const
{
    return toolsImages != nullptr ? toolsImages->GetTransform().Position() : GetTransform().Position();
}
