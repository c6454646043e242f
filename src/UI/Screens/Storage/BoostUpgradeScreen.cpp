/*
 * Shows what the next level of a speed-up house brings and costs, and starts the upgrade. Of opens
 * the screen and passes the house to Init, which fills the texts, icons and counts, then sets up
 * the button, the price rows and the price subscriptions. The button starts disabled and is
 * enabled only from the callbacks of SubscribePrice, which check the price against the player's
 * amounts. Callbacks that need the house hold it through a handle, so they can tell when it is
 * gone.
 */
#include "UI/Screens/Storage/BoostUpgradeScreen.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapObjects/MapObjectSpeedupHouse.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Storage/SiloShedUpgradeItemView.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Map/SpeedUpHouse/UserMapObjectSpeedUpHouse.h"
#include "Utils/Utils.h"

#include "engine/core/Reactive.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>

namespace {

constexpr int BOOST_UPGRADE_HOME_AREA = 1;
constexpr std::string_view BOOST_KIND = "boost";
// A level needs one to four items: the rows shown sit centred, whatever their number.
constexpr float ROW_SPACING = 20;

engine::RectTransform* BoostRect(const engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = TrainLayout::Node(root, name);
    return node != nullptr ? &engine::RectTransform::Ensure(*node) : nullptr;
}

void SetBoostText(engine::Text* text, const std::string& value)
{
    if (text != nullptr) {
        text->SetText(value);
    }
}

// True only if each entry is covered: for a price of 3 and 2, holding 3 and 1 fails at the second.
// Holding exactly the asked count is enough, an empty price is met, and an entry without an item
// is never met.
bool PlayerHoldsAll(const std::vector<ItemCount>& price)
{
    for (const ItemCount& entry : price) {
        const std::shared_ptr<Item> item = entry.GetItem();
        if (item == nullptr || item->UserAmount(BOOST_UPGRADE_HOME_AREA, false) < entry.Count) {
            return false;
        }
    }
    return true;
}

} // namespace

BoostUpgradeScreen* BoostUpgradeScreen::Of(WindowsController& windows, MapObjectSpeedupHouse& house)
{
    // If the house is destroyed before the callback runs, the handle yields null and Init is left
    // out.
    engine::Handle<MapObjectSpeedupHouse> target(&house);
    return windows.ScreenChange<BoostUpgradeScreen>(true, [target](BoostUpgradeScreen& screen) {
        if (MapObjectSpeedupHouse* shown = target.Get()) {
            screen.Init(*shown);
        }
    });
}

void BoostUpgradeScreen::OnAwake()
{
    const engine::GameObject& root = GetGameObject();
    title = TrainLayout::Text(root, "title");
    textMain = TrainLayout::Text(root, "textMain");
    upgradeButton = TrainLayout::TextButton(root, "upgradeButton");
    if (engine::GameObject* rows = TrainLayout::Node(root, "upgradeItems")) {
        OfferViews::Line(*rows, false, ROW_SPACING);
    }
    // The layout fixes how many rows there are; a row that already has a view keeps it, the others
    // get one.
    for (engine::GameObject* row : TrainLayout::Children(root, "upgradeItems")) {
        auto* view = row->GetComponent<SiloShedUpgradeItemView>();
        upgradeItems.emplace_back(view != nullptr ? view : &row->AddComponent<SiloShedUpgradeItemView>());
    }
    iconNow = TrainLayout::Image(root, "iconNow");
    entityNow = BoostRect(root, "entityNow");
    amountNow = TrainLayout::Text(root, "amountNow");
    timeNow = TrainLayout::Text(root, "timeNow");
    iconNext = TrainLayout::Image(root, "iconNext");
    entityNext = BoostRect(root, "entityNext");
    amountNext = TrainLayout::Text(root, "amountNext");
    timeNext = TrainLayout::Text(root, "timeNext");
    nextColumn = TrainLayout::Node(root, "nextColumn");
    WindowLayout::AddCloser(*this, "closeButton");
}

void BoostUpgradeScreen::Init(MapObjectSpeedupHouse& house)
{
    UserMapObjectSpeedUpHouse* model = house.UserMapObjectSpeedUpHouse();
    const std::shared_ptr<Entity> entity = model != nullptr ? model->Entity : nullptr;
    const std::string modelId = entity != nullptr ? entity->ModelId : std::string();
    SetBoostText(title.Get(), entity != nullptr ? entity->Name() : std::string());
    // The model id picks what is counted: water for "PumpHouse", feed for "Tresher". Any other id,
    // also the empty one of a missing entity, falls through to gears.
    if (modelId == "PumpHouse") {
        SetBoostText(textMain.Get(), Utils::Localize("upgrade_pumphouse_desc"));
        ShowIcons(water, Utils::Localize("boost_water"));
    } else if (modelId == "Tresher") {
        SetBoostText(textMain.Get(), Utils::Localize("upgrade_tresher_desc"));
        ShowIcons(feed, Utils::Localize("boost_feed"));
    } else {
        SetBoostText(textMain.Get(), Utils::Localize("upgrade_vagon_desc"));
        ShowIcons(gear, Utils::Localize("boost_gears"));
    }
    // At the top level there is nothing to show on the right nor to build.
    const std::shared_ptr<EntityLevel> next = model != nullptr ? model->NextLevel() : nullptr;
    if (nextColumn != nullptr) {
        nextColumn->SetActive(next != nullptr);
    }
    SetBoostText(amountNow.Get(), model != nullptr ? std::to_string(model->MaxCount) : std::string());
    SetBoostText(amountNext.Get(), next != nullptr ? std::to_string(next->MaxSlots) : std::string());
    if (entityNow && entity != nullptr) {
        IconPlacer::InstantiateEntityIconInsideRect(*entityNow, entity.get()).Done();
    }
    const std::shared_ptr<Entity> nextEntity = next != nullptr ? next->Entity() : nullptr;
    if (entityNext && nextEntity != nullptr) {
        IconPlacer::InstantiateEntityIconInsideRect(*entityNext, nextEntity.get(), next->Id).Done();
    }
    // Has to come before SubscribePrice: it disables the button and would undo an enable made
    // there.
    SetupUpgradeButton(house, next != nullptr);
    const std::vector<ItemCount> price = next != nullptr ? next->BuildItems.value_or(std::vector<ItemCount>{}) : std::vector<ItemCount>{};
    for (std::size_t i = 0; i < upgradeItems.size(); ++i) {
        SiloShedUpgradeItemView* row = upgradeItems[i].Get();
        if (row == nullptr) {
            continue;
        }
        // With four rows and a price of two, rows 0 and 1 show and rows 2 and 3 are hidden. A
        // price entry beyond the last row gets no row, though the price check still counts it.
        row->GetGameObject().SetActive(i < price.size());
        if (i < price.size()) {
            row->Init(price[i], this);
        }
    }
    // Rows were just switched on or off; the forced rebuild places them at once and not in a later
    // layout pass.
    if (engine::RectTransform* rows = BoostRect(GetGameObject(), "upgradeItems")) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rows);
    }
    SubscribePrice(price);
}

void BoostUpgradeScreen::ShowIcons(const std::string& sprite, const std::string& counted)
{
    // The small icon beside each count shows what is counted (water, feed,
    // gears), not the house drawn beside it.
    for (engine::Image* icon : {iconNow.Get(), iconNext.Get()}) {
        if (icon != nullptr) {
            IconPlacer::LoadOrStandIn(icon, sprite, IconStandIn::SpriteOf(BOOST_KIND, counted, sprite)).Done();
        }
    }
}

void BoostUpgradeScreen::SetupUpgradeButton(MapObjectSpeedupHouse& house, bool hasNext)
{
    ButtonText* button = upgradeButton.Get();
    if (button == nullptr) {
        return;
    }
    button->SetText(Utils::Localize("upgrade"));
    button->NeedAlphaOnDisabled = false;
    button->SetButtonEnabled(false);
    // The former handler goes first, so after another Init a click cannot upgrade the earlier
    // house as well.
    _upgradeClick.Dispose();
    button->onClick().Clear();
    if (!hasNext) {
        return;
    }
    engine::Handle<MapObjectSpeedupHouse> target(&house);
    _upgradeClick = button->onClick().Subscribe([this, target](const engine::Unit&) {
        if (MapObjectSpeedupHouse* shown = target.Get()) {
            shown->Upgrade();
        }
        // The screen closes even when the house is gone and nothing was upgraded.
        Close();
    });
}

// Any change of a price item's count re-checks the whole price.
void BoostUpgradeScreen::SubscribePrice(const std::vector<ItemCount>& price)
{
    // Cleared and not disposed, as the same collection is filled again below; without this an
    // earlier price would go on switching the button.
    sub.Clear();
    for (const ItemCount& entry : price) {
        const std::shared_ptr<Item> item = entry.GetItem();
        const auto reactive = item != nullptr ? item->UserReactive() : nullptr;
        if (reactive == nullptr) {
            continue;
        }
        // Each callback keeps its own copy of the whole price, since the argument refers to a
        // local of Init that is gone when a count changes later.
        sub.Add(reactive->Subscribe([this, price](const int&) {
            if (ButtonText* button = upgradeButton.Get()) {
                button->SetButtonEnabled(PlayerHoldsAll(price));
            }
        }));
    }
}

void BoostUpgradeScreen::OnShowPlaySound()
{
    if (Game::Sound) {
        Game::Sound->PlaySoundProhibited();
    }
}

void BoostUpgradeScreen::OnDestroy()
{
    // The counts belong to the items and not to the screen; ending the subscriptions keeps a later
    // change from calling into a destroyed screen.
    sub.Dispose();
    _upgradeClick.Dispose();
    AbstractWindow::OnDestroy();
}
