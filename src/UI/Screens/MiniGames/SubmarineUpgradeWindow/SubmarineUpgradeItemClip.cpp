/*
 * Fills one upgrade row from the element level given to Init and keeps its prices in step with
 * what the player owns. Init sets the texts that depend on the element alone, calls UpdateData for
 * those that depend on the level, then subscribes to user and inventory updates, which redraw just
 * the cost lines and the badge. Costs are read from the level after ElementLevel, so a row with no
 * next level shows the maximum text instead of the button. A tap reaches the caller's handler only
 * if CanPayNext holds; the row itself spends nothing.
 */
#include "UI/Screens/MiniGames/SubmarineUpgradeWindow/SubmarineUpgradeItemClip.h"

#include "Core/Controllers/SubmarineEventController.h"
#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/MiniGames/SubmarineElement.h"
#include "Static/MiniGames/SubmarineElementLevel.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/ItemCountView.h"
#include "UI/General/UpgradeBar.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindow.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace {

// The submarine's parts in one colour.
constexpr std::string_view SUBMARINE_ELEMENT_KIND = "submarine";

// An item that can't be resolved counts as 0 owned, so a positive price in it can't be paid.
int UpgradeRowOwned(const ItemCount& cost)
{
    const auto item = cost.GetItem();
    return item != nullptr ? item->UserAmountFromAreaAndMain() : 0;
}

void UpgradeRowShow(engine::Component* part, bool shown)
{
    if (part != nullptr) {
        part->GetGameObject().SetActive(shown);
    }
}

void UpgradeRowShow(engine::GameObject* node, bool shown)
{
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

// Gives an empty string for a null level or a level without an element, which lets callers build
// keys and paths without a check of their own.
std::string UpgradeRowModelId(const SubmarineElementLevel* level)
{
    const auto element = level != nullptr ? level->Element() : nullptr;
    return element != nullptr ? element->ModelId : std::string();
}

} // namespace

// The word returned goes into the picture path as it stands, so a change of spelling here requests
// a different picture.
std::string_view SubmarineUpgradeItemClip::GetElementName(std::string_view modelId)
{
    if (modelId == SubmarineElement::BODY) {
        return "body";
    }
    if (modelId == SubmarineElement::PERISCOPE) {
        return "periscope";
    }
    if (modelId == SubmarineElement::SCREW) {
        return "skrew";
    }
    if (modelId == SubmarineElement::CATAPULT) {
        return "catapult";
    }
    return {};
}

std::string SubmarineUpgradeItemClip::ImagePath(const SubmarineElementLevel& level)
{
    // Splits progress into thirds, rounding up: 0.5 gives ceil(1.5) = 2 and 1.0 gives 3. Progress
    // 0 would give 0, so the lower bound lifts it to picture 1. The upper end has no clamp and
    // relies on Progress staying at or below 1.
    const int visible = std::max(1, static_cast<int>(std::ceil(level.Progress() * 3)));
    return SubmarineMainWindow::IMAGE_PATH() + std::string(GetElementName(UpgradeRowModelId(&level))) + "_"
        + std::to_string(visible);
}

void SubmarineUpgradeItemClip::Init(
    std::shared_ptr<SubmarineElementLevel> level, std::function<void(SubmarineUpgradeItemClip&)> onClick)
{
    ElementLevel = std::move(level);
    _onClick = std::move(onClick);
    // Dropping the earlier subscriptions first keeps a second Init from making one tap call
    // OnClick twice.
    _subscriptions.Clear();
    if (BasicButton* tap = button.Get()) {
        _subscriptions.Add(tap->onClick().Subscribe([this](const engine::Unit&) { OnClick(); }));
    }
    const std::string modelId = UpgradeRowModelId(ElementLevel.get());
    const std::string name = Utils::Localize(modelId);
    if (engine::Text* text = nameText.Get()) {
        text->SetText(name);
    }
    if (engine::Text* text = descText.Get()) {
        text->SetText(Utils::Localize(modelId + "_desc"));
    }
    if (engine::Text* text = hasMaxText.Get()) {
        text->SetText(Utils::Localize("submarine_max_upgrade", {name}));
    }
    UpdateData();
    if (UserData* user = Game::User.get()) {
        // Owned amounts affect just the price colours and the badge, so picture, percent and pips
        // are left alone here.
        const auto redraw = [this] {
            DrawCostLines();
            DrawBadge();
        };
        _subscriptions.Add(user->Updated.Subscribe(redraw));
        if (user->Items != nullptr) {
            _subscriptions.Add(user->Items->Updated.Subscribe(redraw));
        }
    }
}

// Redraws all that depends on the level. Assigning ElementLevel doesn't redraw the row, so a
// caller that changes it has to call this to see the new picture, percent and pips.
void SubmarineUpgradeItemClip::UpdateData()
{
    const SubmarineElementLevel* level = ElementLevel.get();
    if (level == nullptr) {
        return;
    }
    const std::string eventName = SubmarineEventController::EVENT_NAME();
    if (engine::Text* text = progressText.Get()) {
        text->SetText(Utils::Localize(eventName + "_" + UpgradeRowModelId(level) + "_energy")
            + ": " + std::to_string(level->Percent()) + "%");
    }
    if (engine::Image* picture = image.Get()) {
        const std::string path = ImagePath(*level);
        const std::string name = Utils::Localize(UpgradeRowModelId(level));
        IconPlacer::LoadOrStandIn(picture, path, IconStandIn::SpriteOf(SUBMARINE_ELEMENT_KIND, name, path)).Done();
    }
    DrawBadge();
    if (UpgradeBar* bar = upgradeBar.Get()) {
        // The bar gets the number of levels gained since level 1: LevelId 1 passes 0 and LevelId 4
        // passes 3.
        bar->SetProgress(level->LevelId - 1, PIP_TIME).Done();
    }
    const auto next = level->NextLevel();
    if (next != nullptr) {
        if (engine::Text* text = progressNext.Get()) {
            // Shows the next total and the gain over the present level: going from 40 to 55
            // percent reads "55% (+15)".
            text->SetText(std::to_string(next->Percent()) + "% (+" + std::to_string(next->Percent() - level->Percent()) + ")");
        }
        DrawCostLines();
    }
    // The button group and the maximum text exclude each other, and both are set on each call, so
    // the row can switch either way.
    UpgradeRowShow(progressNext.Get(), next != nullptr);
    UpgradeRowShow(button.Get(), next != nullptr);
    UpgradeRowShow(arrow.Get(), next != nullptr);
    UpgradeRowShow(hasMaxText.Get(), next == nullptr);
}

bool SubmarineUpgradeItemClip::CanPayNext() const
{
    const auto next = ElementLevel != nullptr ? ElementLevel->NextLevel() : nullptr;
    if (next == nullptr) {
        return false;
    }
    // Each cost line is compared on its own, and owning exactly the price is enough. A next level
    // with an empty cost list counts as payable, since all_of is true for an empty range.
    return std::all_of(next->InItems.begin(), next->InItems.end(),
        [](const ItemCount& cost) { return UpgradeRowOwned(cost) >= cost.Count; });
}

void SubmarineUpgradeItemClip::DrawBadge() { UpgradeRowShow(alarm.Get(), CanPayNext()); }

void SubmarineUpgradeItemClip::DrawCostLines()
{
    const auto next = ElementLevel != nullptr ? ElementLevel->NextLevel() : nullptr;
    BasicButton* holder = button.Get();
    if (next == nullptr || holder == nullptr) {
        return;
    }
    // Cost views are paired with the next level's costs by index. With three views and two costs,
    // the third view is switched off.
    const std::vector<ItemCountView*> views = holder->GetGameObject().GetComponentsInChildren<ItemCountView>(true);
    for (std::size_t i = 0; i < views.size(); ++i) {
        ItemCountView& view = *views[i];
        const bool shown = i < next->InItems.size();
        view.GetGameObject().SetActive(shown);
        if (!shown) {
            continue;
        }
        const ItemCount& cost = next->InItems[i];
        // A view that already holds this item just gets the new number; one that is empty or holds
        // another item is set up anew.
        if (view.GetItem() != nullptr && view.GetItem()->Id == cost.ItemId) {
            view.SetCount(cost.Count);
        } else {
            view.SetItemCount(cost);
        }
        if (engine::Text* count = view.count.Get()) {
            count->SetColor(UpgradeRowOwned(cost) >= cost.Count ? enoughMaterial : notEnoughMaterial);
        }
    }
}

// Whether the level can be paid is checked again at the tap, as amounts may have changed since the
// last redraw. Without enough items the player gets a floating text over the button and the
// handler isn't called.
void SubmarineUpgradeItemClip::OnClick()
{
    if (ElementLevel == nullptr || ElementLevel->NextLevel() == nullptr) {
        return;
    }
    if (CanPayNext()) {
        if (_onClick) {
            _onClick(*this);
        }
        return;
    }
    if (BasicButton* tap = button.Get()) {
        Utils::ShowFloatingText(tap->GetTransform(), Utils::Localize("submarine_not_enough"));
    }
}

// The subscribed callbacks hold a raw this, so they have to be dropped before the row is gone.
void SubmarineUpgradeItemClip::OnDestroy() { _subscriptions.Clear(); }
