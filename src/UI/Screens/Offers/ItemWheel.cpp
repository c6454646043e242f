/*
 * Builds a reward tile on a node and shows an item in it. On finds the parts by name once, and
 * each SetItemCount hands the item to the view, then replaces the count with a storage text when
 * the item brings a storage gain.
 */
#include "UI/Screens/Offers/ItemWheel.h"

#include "Game.h"
#include "Static/Items/ItemCount.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "User/StorageTicketGain.h"
#include "Utils/AnimationController/SpineAnimationController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <exception>
#include <optional>
#include <string>

ItemWheel& ItemWheel::On(engine::GameObject& node)
{
    if (auto* existing = node.GetComponent<ItemWheel>()) {
        return *existing;
    }
    auto& wheel = node.AddComponent<ItemWheel>();
    wheel.Item = TrainLayout::Cell(node, "Item");
    if (engine::GameObject* animation = TrainLayout::Node(node, "WheelAnimation")) {
        wheel.WheelAnimation = animation->GetComponent<SpineAnimationController>();
    }
    wheel.BonusContainer = TrainLayout::Node(node, "BonusContainer");
    wheel.BonusLabel = TrainLayout::Text(node, "BonusLabel");
    return wheel;
}

void ItemWheel::SetItemCount(const ItemCount& itemCount)
{
    ItemCountView* view = Item.Get();
    if (view == nullptr) {
        return;
    }
    // An empty path means no replacement icon and is passed on as nullopt.
    const std::optional<std::string> icon =
        itemCount.ReplaceIconPath.empty() ? std::nullopt : std::optional<std::string>(itemCount.ReplaceIconPath);
    view->SetItemCount(itemCount, icon).Done([](const auto&) {}, [](const std::exception_ptr&) {});
    engine::GameObject* bonus = BonusContainer.Get();
    const std::optional<StorageTicketGain> gain = bonus != nullptr ? StorageTicketGain::Of(itemCount) : std::nullopt;
    // Set on each call, so a tile reused for a plain item hides the bonus of an earlier ticket.
    if (bonus != nullptr) {
        bonus->SetActive(gain.has_value());
    }
    if (!gain) {
        return;
    }
    // Has to follow view->SetItemCount, since this text takes the place of the plain count.
    OfferViews::SetText(view->count.Get(), gain->IsAtMaximum()
            ? Game::Localize("maximal")
            : Game::Localize("extra_storage", {std::to_string(gain->ExtraSlots())}));
    OfferViews::SetText(BonusLabel.Get(), Game::Localize("free_bonus"));
}
