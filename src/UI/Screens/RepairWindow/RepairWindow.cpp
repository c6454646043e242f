/*
 * Shows what the building's next level needs and lets the player buy missing items or start the
 * upgrade. Init drives it in a fixed order: SetData fills texts and rows, UpdateRepairBtn sets the
 * button's state, AnimationStart hides the parts and plays them in, and the repair click is
 * subscribed last. Rows and animation take their item list from the same helper, so their counts
 * agree. A promise made in Init tells the opener when the window is gone, whether it was closed or
 * destroyed.
 */
#include "UI/Screens/RepairWindow/RepairWindow.h"

#include "Game.h"
#include "Map/MapObject.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/RepairWindow/RepairWindowElement.h"
#include "UI/Screens/RepairWindow/RepairWindowInfoPanel.h"
#include "UI/Utils/TweenUtils.h"
#include "User/Map/UserMapObject.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/core/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

std::vector<ItemCount> RepairBuildItems(const UserMapObject* userMapObject)
{
    // An absent object, a building without a next level and a level without items all give an
    // empty list, which leaves the window with no rows.
    const std::shared_ptr<EntityLevel> next = userMapObject != nullptr ? userMapObject->NextLevel() : nullptr;
    return next != nullptr && next->BuildItems ? *next->BuildItems : std::vector<ItemCount>{};
}

// The first level with production slots ends the repair; the last one when no level has slots.
int RepairFinalLevelId(const Entity& entity)
{
    // The level found here is the goal of the repair, and SetData shows its id minus one as the
    // number of stages. An entity without levels gives 0.
    std::shared_ptr<EntityLevel> level = entity.GetLevelWithSlots();
    if (level == nullptr) {
        level = entity.GetLastLevel();
    }
    return level != nullptr ? level->Id : 0;
}

void SetRepairText(const engine::Handle<engine::Text>& field, const std::string& text)
{
    if (engine::Text* shown = field.Get()) {
        shown->SetText(text);
    }
}

void SetRepairAlpha(engine::Component* part, float alpha)
{
    // A null part fails the cast as well, so callers can pass an unbound handle's pointer
    // directly.
    if (auto* group = dynamic_cast<engine::CanvasGroup*>(part)) {
        group->SetAlpha(alpha);
    }
}

} // namespace

void RepairWindow::OnAwake()
{
    // AnimationStart plays the opening, and the standard scaling would run on top of it.
    ScaleOnAppear = false;
    BindLayout();
}

void RepairWindow::Init(MapObject& mapObject)
{
    _mapObject = &mapObject;
    userMapObject = mapObject.UserMapObject;
    if (userMapObject != nullptr && userMapObject->Entity != nullptr) {
        SpawnHead(*userMapObject->Entity);
    }
    SetData(userMapObject);
    UpdateRepairBtn();
    AnimationStart(static_cast<int>(RepairBuildItems(userMapObject.get()).size()));
    // Subscribed after SetData on purpose: SetData clears the button's handlers and disposes
    // _repairClick, so an earlier subscription would be lost.
    if (ButtonText* button = btnFinish.Get()) {
        _repairClick = button->onClick().Subscribe([this](const engine::Unit&) { OnRepairClick(); });
    }
    // Each Init makes a new promise, so RepairClosePromise has to be asked for after Init.
    closePromise = engine::Promise<void>();
    engine::Promise<void> settled = closePromise;
    // The callback holds its own copy of the promise and not `this`, so it does not depend on the
    // window still existing. The pending test guards against settling twice, since OnDestroy may
    // resolve the promise too.
    ClosePromise().Done([settled]() mutable {
        if (settled.IsPending()) {
            settled.Resolve();
        }
    });
}

void RepairWindow::SpawnHead(const Entity& entity)
{
    if (engine::RectTransform* rect = maskIcon.Get()) {
        IconPlacer::InstantiateEntityIconInsideRect(*rect, &entity, 1, 5).Done();
    }
}

void RepairWindow::SetData(const std::shared_ptr<UserMapObject>& shown)
{
    // Returns before touching texts, rows or button, so the template's own content stays in place.
    if (shown == nullptr || shown->Entity == nullptr) {
        engine::Log::Write(engine::LogLevel::Error, "[RepairWindow] the building has no entity");
        return;
    }
    const Entity& entity = *shown->Entity;
    SetRepairText(lockerName, entity.Name());
    SetRepairText(lockerDesc, Utils::Localize("repair_desc_" + std::to_string(entity.Id)));
    const int level = shown->Level != nullptr ? shown->Level->Id : 0;
    // With the building at level 2 and the repair ending at level 5, the stage text gets 2 and 4.
    SetRepairText(finishText,
        Utils::Localize("story_stage", {std::to_string(level), std::to_string(RepairFinalLevelId(entity) - 1)}));
    const std::vector<ItemCount> buildItems = RepairBuildItems(shown.get());
    for (std::size_t i = 0; i < Elements.size(); ++i) {
        RepairWindowElement* row = Elements[i].Get();
        if (row == nullptr) {
            continue;
        }
        row->GetGameObject().SetActive(i < buildItems.size());
        if (i >= buildItems.size()) {
            continue;
        }
        // A copy, because both callbacks below outlive the local list it comes from.
        const ItemCount need = buildItems[i];
        row->Init(need, [this, need] { OnBuyItem(need); });
        if (BasicButton* help = row->HelpButton()) {
            // Cleared first, so filling the rows again does not leave two handlers on one help
            // button.
            help->onClick().Clear();
            engine::Handle<BasicButton> button(help);
            help->onClick().Subscribe([this, button, need](const engine::Unit&) {
                if (button) {
                    ShowInfoPanel(button->GetTransform(), need.GetItem());
                }
            });
        }
    }
    if (ButtonText* button = btnFinish.Get()) {
        button->SetText(Utils::Localize("repair"));
        button->onClick().Clear();
        _repairClick.Dispose();
    }
}

// Runs again after a purchase, since having the items may be what the upgrade was waiting for.
void RepairWindow::UpdateRepairBtn()
{
    if (ButtonText* button = btnFinish.Get()) {
        button->SetButtonEnabled(userMapObject != nullptr && userMapObject->CanUpgrade(true));
    }
}

// The fast buy pays for what the row lacks at the second tap, the amount its price shows then.
void RepairWindow::OnBuyItem(const ItemCount& needItem)
{
    UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    const std::vector<ItemCount> lack = items != nullptr ? items->GetNeedItems({needItem}, false) : std::vector<ItemCount>{};
    // One item was asked about, so the front entry is the whole shortage. The list is empty when
    // there are no user items, which keeps `items` from being used as null.
    if (!lack.empty()) {
        items->BuyItems(std::vector<ItemCount>{lack.front()}, 0, 0, nullptr, nullptr);
    }
    UpdateRepairBtn();
}

void RepairWindow::ShowInfoPanel(engine::Transform& parent, const std::shared_ptr<Item>& item)
{
    RepairWindowInfoPanel* panel = infoPanel.Get();
    if (panel == nullptr) {
        return;
    }
    engine::GameObject& node = panel->GetGameObject();
    engine::GameObject* formerParent = node.Parent();
    // The panel is moved under the tapped button just to be placed relative to it, 50 units to its
    // left. Going back to the former parent with `true` keeps that place on screen, so the panel
    // does not stay a child of the row.
    node.SetParent(&parent.GetGameObject(), false);
    node.GetTransform().SetLocalPosition({-50, 0, 0});
    node.SetParent(formerParent, true);
    node.SetActive(true);
    panel->Init(item);
}

void RepairWindow::AnimationStart(int items)
{
    // Ends an earlier run before the parts are hidden and their positions read for the new one.
    animSeq.Kill(true);
    if (engine::Text* title = lockerName.Get()) {
        engine::Color color = title->GetColor();
        color.a = 0;
        title->SetColor(color);
    }
    SetRepairAlpha(topPartCanv.Get(), 0);
    SetRepairAlpha(leftTopPartCanv.Get(), 0);
    SetRepairAlpha(btnPart.Get(), 0);
    animSeq = engine::Sequence::Create();
    float insertTime = 0;
    for (std::size_t i = 0; i < Elements.size(); ++i) {
        RepairWindowElement* row = Elements[i].Get();
        if (row == nullptr) {
            continue;
        }
        SetRepairAlpha(row->canvasGroup.Get(), 0);
        // Rows beyond the needed items have their whole holder switched off, and the `continue`
        // keeps them from adding to the delay of the others.
        if (static_cast<int>(i) >= items) {
            if (engine::GameObject* holder = row->GetGameObject().Parent()) {
                holder->SetActive(false);
            }
            continue;
        }
        engine::Transform& transform = row->GetTransform();
        engine::Vector3 from = transform.LocalPosition();
        // Takes just the x of the start marker, so a row slides in sideways at its own height.
        if (const engine::RectTransform* start = bottomPartStart.Get()) {
            from.x = start->LocalPosition().x;
        }
        // Rows start 0.2 apart: the first at 0.6, the second at 0.8, the third at 1.0. Each takes
        // 0.8, so three rows are done at 1.8.
        animSeq.Insert(ITEMS_ANIMATION_START + insertTime,
            TweenUtils::MoveFrom(transform, from, ITEMS_ANIMATION_PART, engine::Ease::OutSine));
        if (engine::CanvasGroup* group = row->canvasGroup.Get()) {
            animSeq.Insert(ITEMS_ANIMATION_START + insertTime,
                TweenUtils::FadeTo(*group, 1.0f, ITEMS_ANIMATION_PART, engine::Ease::OutSine));
        }
        insertTime += ITEMS_ANIMATION_ADD;
    }
    if (engine::CanvasGroup* top = topPartCanv.Get()) {
        animSeq.Insert(TOP_PART_START, TweenUtils::FadeTo(*top, 1.0f, TOP_PART_TIME, engine::Ease::OutSine));
        if (const engine::RectTransform* start = topPartStart.Get()) {
            animSeq.Insert(TOP_PART_START,
                TweenUtils::MoveFrom(top->GetTransform(), start->LocalPosition(), TOP_PART_TIME,
                    engine::Ease::OutSine));
        }
    }
    if (engine::CanvasGroup* icon = leftTopPartCanv.Get()) {
        animSeq.Insert(0, TweenUtils::FadeTo(*icon, 1.0f, ICON_ANIMATION_TIME, engine::Ease::OutSine));
        if (const engine::RectTransform* start = iconStart.Get()) {
            animSeq.Insert(0,
                TweenUtils::MoveFrom(icon->GetTransform(), start->LocalPosition(), ICON_ANIMATION_TIME,
                    engine::Ease::OutSine));
        }
    }
    if (engine::Text* title = lockerName.Get()) {
        engine::Handle<engine::Text> target(title);
        // The title fades through its colour's alpha and not through a canvas group. Getter and
        // setter test the handle, so a destroyed text is skipped.
        animSeq.Insert(TEXT_ANIMATION_START,
            engine::Tween::To([target] { return target ? target->GetColor().a : 1.0f; },
                [target](float alpha) {
                    if (target) {
                        engine::Color color = target->GetColor();
                        color.a = alpha;
                        target->SetColor(color);
                    }
                },
                1.0f, TEXT_ANIMATION_TIME));
    }
    if (engine::CanvasGroup* buttons = btnPart.Get()) {
        // Appended and not inserted, so the button waits for everything above. With three rows it
        // fades in from 1.8 to 2.3; without rows it starts at 0.8, when the top part ends.
        animSeq.Append(TweenUtils::FadeTo(*buttons, 1.0f, BUTTON_ANIMATION_PART, engine::Easing::Default));
    }
    // Ties the sequence to the window object's life, so it does not go on moving nodes that are
    // gone.
    animSeq.SetLink(GetGameObject().LifeToken());
}

void RepairWindow::OnRepairClick()
{
    // While the window may not close the click is ignored, because the upgrade and the closing
    // belong together and a window left open could be tapped again.
    if (!CanClose.Value() || userMapObject == nullptr) {
        return;
    }
    // The map building does the upgrade if it still exists and still holds the same user object.
    // Otherwise the user object is upgraded directly, so the repair is not lost with the
    // building's node.
    if (MapObject* building = _mapObject.Get(); building != nullptr && building->UserMapObject == userMapObject) {
        building->Upgrade();
    } else {
        userMapObject->Upgrade();
    }
    Close();
}

void RepairWindow::OnDestroy()
{
    animSeq.Kill();
    _repairClick.Dispose();
    // Covers a window destroyed without closing, so whoever waits on the promise is not left
    // hanging.
    if (closePromise.IsPending()) {
        closePromise.Resolve();
    }
    AbstractWindow::OnDestroy();
}
