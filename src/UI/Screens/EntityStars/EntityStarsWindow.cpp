/*
 * Shows a building's stars and sells the next one. Init finds the star record of the map object,
 * builds one row per star from a template picked by the kind of bonus, then calls Refresh for the
 * picture, progress and rows and OnTimer for the price. An interval repeats OnTimer every second,
 * and a finished purchase runs both again. Without a star record the window still opens, with a
 * full bar, no upgrade button and no star reached.
 */
#include "UI/Screens/EntityStars/EntityStarsWindow.h"

#include "Game.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Entities/EntityStar.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/HUD/HudContent.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/EntityStars/EntityStarsItemView.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/EntityStars/UserEntitiesStars.h"
#include "User/EntityStars/UserEntityStars.h"
#include "User/GameChecks.h"
#include "User/Map/UserMapObject.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Application.h"
#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace {

constexpr float STARS_ICON_BORDER = 5;

// Gives the row template the view component that Init fetches from the instance.
void AttachStarRow(engine::GameObject& root) { root.AddComponent<EntityStarsItemView>(); }

const EntityProduction* StarsEntity(const UserEntityStars* stars)
{
    return stars != nullptr ? stars->Entity.get() : nullptr;
}

// A kind with the number 2 gives "Windows/EntityStarsItemView_2".
std::string StarRowTemplate(EntityStar::EntityStarType type)
{
    return std::string(EntityStarsWindow::ROW_PATH) + "_" + std::to_string(static_cast<int>(type));
}

} // namespace

// The callback owns a share of the object, which keeps it alive until Init takes it over.
EntityStarsWindow* EntityStarsWindow::Of(WindowsController& windows, std::shared_ptr<UserMapObject> obj)
{
    return windows.ScreenChange<EntityStarsWindow>(
        true, [obj = std::move(obj)](EntityStarsWindow& window) { window.Init(obj); }, true);
}

void EntityStarsWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    EntityView = TrainLayout::Node(root, "EntityView");
    Title = TrainLayout::Text(root, "Title");
    Desc = TrainLayout::Text(root, "Desc");
    ProgressText = TrainLayout::Text(root, "ProgressText");
    ButtonUpgrade = TrainLayout::TextIconButton(root, "ButtonUpgrade");
    if (engine::GameObject* bar = TrainLayout::Node(root, "sliderAmount")) {
        sliderAmount = HudContent::AddDisplaySlider(bar);
    }
    for (engine::GameObject* star : TrainLayout::Children(root, "StarsImages")) {
        StarsImages.emplace_back(star->GetComponent<engine::Image>());
    }
    // The order of the panels matters: the panel at index i receives the row of the star at index
    // i.
    for (engine::GameObject* panel : TrainLayout::Children(root, "BottomPanels")) {
        BottomPanels.emplace_back(panel);
    }
    TrainLayout::WireClose(*this, _subscriptions);
}

void EntityStarsWindow::Init(std::shared_ptr<UserMapObject> obj)
{
    MapObject = std::move(obj);
    const Entity* entity = MapObject != nullptr ? MapObject->Entity.get() : nullptr;
    // A plain pointer that the window does not own. It stays null when the object, its entity or
    // the user's star data is missing, and the later methods check for that.
    Stars = entity != nullptr && Game::User != nullptr && Game::User->EntitiesStars != nullptr
        ? Game::User->EntitiesStars->GetByEntity(entity)
        : nullptr;
    if (engine::Text* title = Title.Get(); title != nullptr && entity != nullptr) {
        title->SetText(entity->Name());
    }
    if (engine::Text* desc = Desc.Get()) {
        desc->SetText(Utils::Localize("entity_stars_desc"));
    }
    if (engine::Application::Current() != nullptr) {
        // The callback holds a bare this, which stays valid because OnDestroy disposes of
        // _subscriptions. Without a running application there is no interval, and the price is
        // then read by the direct calls to OnTimer.
        _subscriptions.Add(engine::FrameStreams::Interval(1, [this] { OnTimer(); }));
    }
    if (ButtonTextIcon* upgrade = ButtonUpgrade.Get()) {
        upgrade->SetOnDoubleClick([this] { OnUpgradeButtonClick(); });
    }
    const EntityProduction* production = StarsEntity(Stars);
    // Stops at the shorter of the two lists, so a star without a panel gets no row and a spare
    // panel stays empty.
    for (std::size_t i = 0; production != nullptr && i < BottomPanels.size() && i < production->Stars.size(); ++i) {
        const EntityStar& star = production->Stars[i];
        const std::optional<engine::Template> row = WindowTemplates::Load(StarRowTemplate(star.Type), AttachStarRow);
        if (!row) {
            // The row's place stays empty, so the later rows keep their stars.
            Items.emplace_back();
            continue;
        }
        engine::GameObject& made = row->Instantiate(BottomPanels[i].Get());
        auto* view = made.GetComponent<EntityStarsItemView>();
        // The row's number counts from 1, so the row at index 0 shows one star.
        view->Init(static_cast<int>(i) + 1, star, production->ModelId);
        Items.emplace_back(view);
    }
    Refresh();
    OnTimer();
}

void EntityStarsWindow::Refresh()
{
    const Entity* entity = MapObject != nullptr ? MapObject->Entity.get() : nullptr;
    if (engine::GameObject* view = EntityView.Get(); view != nullptr && entity != nullptr) {
        // Refresh runs again after each purchase; without this the new picture would be laid over
        // the old one.
        for (engine::GameObject* child : view->Children()) {
            engine::Object::Destroy(child);
        }
        // Level ids count from 1 and picture states from 0: level 3 uses state 2, and an object
        // without a level uses state 0.
        const int state = MapObject->Level != nullptr ? MapObject->Level->Id - 1 : 0;
        // The icon may arrive after the window has closed, so the callback checks a handle instead
        // of holding this.
        engine::Handle<EntityStarsWindow> self(this);
        const bool beehive = entity->Type == "beehivetree";
        IconPlacer::InstantiateEntityIconInsideRect(engine::RectTransform::Ensure(*view), entity, state, STARS_ICON_BORDER)
            .Done([self, beehive](const engine::Handle<engine::GameObject>& icon) {
                if (!self || !icon || !beehive) {
                    return;
                }
                engine::Transform& placed = icon->GetTransform();
                const engine::Vector3 scale = placed.LocalScale();
                // The beehive's picture is made smaller by subtraction, so a scale of 1 becomes
                // 0.7, and it is then moved 30 units down. Each Refresh makes a new icon, so the
                // changes do not add up.
                placed.SetLocalScale({scale.x - 0.3f, scale.y - 0.3f, scale.z - 0.3f});
                const engine::Vector3 at = placed.LocalPosition();
                placed.SetLocalPosition({at.x, at.y - 30, at.z});
            });
    }
    const EntityStar* next = Stars != nullptr ? Stars->GetNextEntityStar() : nullptr;
    const int time = Stars != nullptr ? Stars->Time : 0;
    if (ButtonTextIcon* upgrade = ButtonUpgrade.Get()) {
        upgrade->GetGameObject().SetActive(next != nullptr);
    }
    // These values stand when there is no next star: a full bar and an empty label.
    float progress = 1;
    std::string text;
    if (next != nullptr && next->Type == EntityStar::EntityStarType::TYPE_ENTITY_LEVEL) {
        // For this kind the record's Time is set against Count: 3 of 12 shows "3/12" and fills a
        // quarter of the bar. A Count of 0 gives a full bar instead of a division by zero.
        text = std::to_string(time) + "/" + std::to_string(next->Count);
        progress = next->Count > 0 ? static_cast<float>(time) / static_cast<float>(next->Count) : 1;
    } else if (next != nullptr) {
        // Time is in seconds here. Elapsed hours are rounded down and needed hours up, so 5400 of
        // 9000 seconds reads as 1 and 3 hours, while the bar uses the exact seconds and stands at
        // 0.6. Dividing by 3600.0 keeps the fraction that ceil needs.
        text = Utils::Localize("h", {std::to_string(time / 3600)}) + " / "
            + Utils::Localize("h", {std::to_string(static_cast<int>(std::ceil(next->Time / 3600.0)))});
        progress = next->Time > 0 ? static_cast<float>(time) / static_cast<float>(next->Time) : 1;
    }
    if (engine::Text* label = ProgressText.Get()) {
        label->SetText(text);
    }
    if (engine::Slider* bar = sliderAmount.Get()) {
        bar->SetValueWithoutNotify(progress);
    }
    const int owned = Stars != nullptr ? Stars->Stars : 0;
    for (std::size_t k = 0; k < StarsImages.size(); ++k) {
        const bool reached = static_cast<int>(k) < owned;
        if (engine::Image* star = StarsImages[k].Get()) {
            star->GetGameObject().SetActive(reached);
        }
        // Items can be shorter than StarsImages, or hold an empty handle where a template failed
        // to load. With two stars owned, the rows at 0 and 1 are enabled and the later ones
        // disabled.
        if (k < Items.size() && Items[k]) {
            Utils::SetEnabled(&Items[k]->GetGameObject(), reached, true);
        }
    }
}

void EntityStarsWindow::OnTimer()
{
    const int price = Stars != nullptr ? Stars->GetMoney2ForBuy() : 0;
    // Ends the tick when the price has not moved, so the button is not rewritten every second.
    // _lastPrice starts at 0, so a first price of 0 writes nothing.
    if (price == _lastPrice) {
        return;
    }
    _lastPrice = price;
    const std::shared_ptr<Item> crystals = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money2() : nullptr;
    if (ButtonTextIcon* upgrade = ButtonUpgrade.Get(); upgrade != nullptr && crystals != nullptr) {
        TextFormatting::CheckAsianStringPrice(*upgrade, ItemCount(crystals, price), "get_new_flower", true);
    }
}

void EntityStarsWindow::OnUpgradeButtonClick()
{
    // The price is asked for again at the click, because the one on the button can be up to a
    // second old.
    if (Stars == nullptr || Game::Checks == nullptr || !Game::Checks->EnoughMoney2(Stars->GetMoney2ForBuy(), true)) {
        return;
    }
    engine::Handle<EntityStarsWindow> self(this);
    // The purchase finishes later, when the window may be gone, hence the handle. OnTimer follows
    // Refresh so that the next star's price appears without waiting for a tick. On failure the
    // window stays as it was.
    Stars->GetStar().Done([self] {
        if (EntityStarsWindow* window = self.Get()) {
            window->Refresh();
            window->OnTimer();
        }
    }, [](const std::exception_ptr&) {});
}

void EntityStarsWindow::OnDestroy()
{
    // Stops the interval before the base class tears the window down, so no tick reaches a window
    // that is half destroyed.
    _subscriptions.Dispose();
    AbstractWindow::OnDestroy();
}
