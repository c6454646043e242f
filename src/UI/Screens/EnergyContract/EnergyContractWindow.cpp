/*
 * Binds the window to one pet, shows how far its slots are filled and turns bought feed into
 * running contracts. Init works on the nodes OnAwake has collected: it links views to slots, loads
 * the offers, starts what the player's stock already covers and then sets up the buttons. After
 * that a tap goes through Feed, which buys, refills currentSlot, and on a complete input runs
 * RunContractIn, raises FullBarForTutor and takes the next slot. Two pairs of lists are matched by
 * index and must keep their order: cookies with tokenButtons, and _energySlots with the model's
 * Slots.
 */
#include "UI/Screens/EnergyContract/EnergyContractWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/MapObjects/MapObjectProductionPet.h"
#include "Static/Contracts/Contract.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Items/SkinItem.h"
#include "Static/Shop/ShopItemItem.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/DropController.h"
#include "UI/HUD/HUD.h"
#include "UI/Hints/EnergyContractHint.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDown.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/EnergyContract/EnergySlotView.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Map/Production/UserMapObjectProductionPet.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "User/Map/UserSkin.h"
#include "User/Map/UserSkins.h"
#include "User/Shop/UserShop.h"
#include "User/Story/UserStoryEnergy.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Color.h"
#include "engine/core/FrameStreams.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

// Label colours for feed in stock and feed that has run out; DrawFeedLabel switches between them
// when the count reaches zero.
constexpr engine::Color FEED_HELD{1, 1, 1, 1};
constexpr engine::Color FEED_NONE{1, 0.46f, 0.46f, 1};
// Used both for adding the granted energy and for counting the feed held, so a change here affects
// RunContractIn and DrawFeedLabel together.
constexpr int FEED_AREA = 1;

} // namespace

// The pet is captured as a handle, not as a reference, so a pet that is gone by the time the
// window is made reaches Init as null. Returns null, after a warning in the log, when there is no
// controller or the controller gives no window.
EnergyContractWindow* EnergyContractWindow::Of(MapObjectProductionPet& pet)
{
    WindowsController* windows = Game::Windows();
    engine::Handle<MapObjectProductionPet> handle(&pet);
    EnergyContractWindow* window = windows != nullptr
        ? windows->ScreenChange<EnergyContractWindow>(
              false, [handle](EnergyContractWindow& made) { made.Init(handle.Get()); }, true)
        : nullptr;
    if (window == nullptr) {
        GameLogger::warning("[EnergyContractWindow] The window did not open");
    }
    return window;
}

void EnergyContractWindow::OnAwake()
{
    ScaleOnAppear = false;
    engine::GameObject& root = GetGameObject();
    title = WindowLayout::TextAt(root, "title");
    playerEnergy = WindowLayout::TextAt(root, "playerEnergy");
    floatText = WindowLayout::Node(root, "floatText");
    skinTimer = WindowLayout::TextAt(root, "skinTimer");
    // The order of the child nodes becomes the button index, and button i later sells cookies[i].
    // Moving a node in the layout therefore moves the offer it stands for.
    if (engine::GameObject* row = WindowLayout::Node(root, "tokenButtons")) {
        for (engine::GameObject* node : row->Children()) {
            tokenButtons.emplace_back(WindowLayout::IconButtonAt(*node, node->Name()));
        }
    }
    if (engine::GameObject* row = WindowLayout::Node(root, "_energySlots")) {
        for (engine::GameObject* node : row->Children()) {
            // A view already placed on the node is reused; one is added where the layout has none,
            // so each child node yields a view and the indices stay in step with the slots.
            auto* view = node->GetComponent<EnergySlotView>();
            _energySlots.emplace_back(view != nullptr ? view : &node->AddComponent<EnergySlotView>());
        }
    }
    WindowLayout::AddCloser(*this);
}

// Goes through the handle on each call instead of keeping the model, so the callers get null once
// the pet is gone and have to check for it.
UserMapObjectProductionPet* EnergyContractWindow::UserMapObject() const
{
    return mapObject ? mapObject->ProductionPetModel() : nullptr;
}

std::shared_ptr<EntityProduction> EnergyContractWindow::Entity() const
{
    const UserMapObjectProductionPet* model = UserMapObject();
    return model != nullptr ? model->ProductionEntity() : nullptr;
}

std::shared_ptr<Contract> EnergyContractWindow::CurrentContract() const { return EnergySlotView::ContractOf(UserMapObject()); }

// Points into the model's own vector and copies nothing, so the pointer must not be kept beyond
// the call that asked for it.
const std::vector<std::shared_ptr<UserMapObjectSlot>>* EnergyContractWindow::ProductSlots() const
{
    const UserMapObjectProductionPet* model = UserMapObject();
    return model != nullptr ? &model->Slots : nullptr;
}

// The second button, index 1, is the one the tutorial lifts. TurorButtonItem reads the offer at
// the same index, so the two must change together.
ButtonTextIcon* EnergyContractWindow::TutorButton() const { return tokenButtons.size() > 1 ? tokenButtons[1].Get() : nullptr; }

std::shared_ptr<Item> EnergyContractWindow::TurorButtonItem() const
{
    if (cookies.size() < 2) {
        return nullptr;
    }
    const std::optional<ItemFCount> price = cookies[1]->Price();
    return price ? price->GetItem() : nullptr;
}

// Accepts null: the title is then empty, the slot count is zero and every slot view is hidden. The
// slots are linked before TakeNextSlot, because the search for a slot reads the views' fill and
// capacity.
void EnergyContractWindow::Init(MapObjectProductionPet* pet)
{
    mapObject = pet;
    UserMapObjectProductionPet* model = UserMapObject();
    const std::shared_ptr<EntityProduction> entity = Entity();
    // An empty name stands for no skin; DrawSkinTimer then hides its label.
    _skinName = entity != nullptr ? EnergySlotView::SkinNameOf(entity->ModelId) : std::string();
    WindowLayout::SetText(title, entity != nullptr ? entity->Name() : std::string());
    const UserStoryEnergy* energy = Game::User != nullptr ? Game::User->StoryEnergy.get() : nullptr;
    // A copy taken at opening. RunContractIn adds to it later, so the label follows the window's
    // own grants and not changes made elsewhere.
    userEnergyAmount = energy != nullptr ? energy->Energy() : 0;
    WindowLayout::SetText(playerEnergy, std::to_string(userEnergyAmount));
    cookies.clear();
    const std::shared_ptr<Contract> contract = CurrentContract();
    // A contract without input items has nothing to feed.
    if (contract != nullptr && !contract->InItems.empty() && Game::User != nullptr && Game::User->Shop != nullptr) {
        // The first input item alone decides which offers are shown. FillCurrentSlot and
        // HoldsInput also look at the front item, so a contract with several inputs would need all
        // three places changed.
        if (const std::shared_ptr<Item> input = contract->InItems.front().GetItem()) {
            cookies = Game::User->Shop->GetAllByItem(*input);
        }
    }
    const std::size_t slotCount = model != nullptr ? model->Slots.size() : 0;
    for (std::size_t i = 0; i < _energySlots.size(); ++i) {
        if (EnergySlotView* view = _energySlots[i].Get()) {
            // Copied into the callback by value, so each view speeds up its own slot after the
            // loop has moved on.
            const int index = static_cast<int>(i);
            view->Init(index, model, [this, index] { SpeedUp(index); });
            // A view beyond the pet's slots could never be fed: a pet of fewer slots does not show it.
            view->GetGameObject().SetActive(i < slotCount);
        }
    }
    CentreShownSlots(slotCount);
    TakeNextSlot();
    while (currentSlot && HoldsInput()) {
        if (SoundManager* sound = Game::Sound.Get()) {
            sound->PlaySoundRunContract();
        }
        RunContractIn(*currentSlot);
        FullBarForTutor.Invoke();
        TakeNextSlot();
    }
    SetFeedButtons();
    if (model != nullptr) {
        // Contracts that were running before the window opened get their timers here, since
        // RunContractIn does that just for those it starts. The bound on _energySlots matters when
        // the pet has more slots than the layout has views: such slots are still collected but
        // have no timer to show.
        for (std::size_t i = 0; i < model->Slots.size(); ++i) {
            UserMapObjectSlot* slot = model->Slots[i].get();
            if (model->CanCollectContract(slot)) {
                model->CollectContract(slot);
            }
            if (slot != nullptr && slot->IsRunning() && i < _energySlots.size() && _energySlots[i]) {
                _energySlots[i]->RunTimer(slot);
            }
        }
    }
    DrawSkinTimer();
}

// The views left stay in the middle of the window: their row moves by half the room the hidden ones leave.
void EnergyContractWindow::CentreShownSlots(std::size_t shown)
{
    // With no view shown there is nothing to centre, with none hidden the layout is already right,
    // and two views are needed to measure the spacing.
    if (shown == 0 || shown >= _energySlots.size() || !_energySlots[0] || !_energySlots[1]) {
        return;
    }
    // The distance between the first two views is taken as the spacing of the whole row, so the
    // layout has to space them evenly.
    const float step = engine::RectTransform::Ensure(_energySlots[1]->GetGameObject()).AnchoredPosition().x
        - engine::RectTransform::Ensure(_energySlots[0]->GetGameObject()).AnchoredPosition().x;
    engine::GameObject* row = _energySlots[0]->GetGameObject().Parent();
    if (row == nullptr) {
        return;
    }
    engine::RectTransform& rect = engine::RectTransform::Ensure(*row);
    const engine::Vector2 at = rect.AnchoredPosition();
    // With four views 100 apart and three shown, the row moves by 100 * 1 / 2 = 50. The shift is
    // added to the row's present position, so this must run once per laid-out window; a second run
    // would move the row again.
    rect.SetAnchoredPosition({at.x + step * static_cast<float>(_energySlots.size() - shown) / 2, at.y});
}

EnergySlotView* EnergyContractWindow::NextSlot() const
{
    const auto* slots = ProductSlots();
    if (slots == nullptr) {
        return nullptr;
    }
    // The first empty view is remembered while the search goes on, because a partly filled one
    // further along wins. With slot 0 empty and slot 1 at 3 of 10, slot 1 is returned.
    EnergySlotView* empty = nullptr;
    for (std::size_t i = 0; i < slots->size() && i < _energySlots.size(); ++i) {
        EnergySlotView* view = _energySlots[i].Get();
        // Whether a slot is free comes from the model, while its fill comes from the view, so both
        // must exist at this index.
        if (view == nullptr || (*slots)[i] == nullptr || !(*slots)[i]->IsFree()) {
            continue;
        }
        if (view->IsPartFilled()) {
            return view;
        }
        // The comparison with Capacity rules out a view whose capacity is zero: 0 < 0 fails, and
        // it is not offered as a slot to feed.
        if (empty == nullptr && view->FillProgress <= 0 && view->FillProgress < view->Capacity) {
            empty = view;
        }
    }
    return empty;
}

void EnergyContractWindow::TakeNextSlot()
{
    currentSlot = NextSlot();
    FillCurrentSlot();
}

// The fill shown is the player's stock of the input, capped at the view's capacity: 13 held with a
// capacity of 10 gives 10, and 4 held gives 4. No separate amount is kept per slot here, so this
// has to run again whenever the stock changes.
void EnergyContractWindow::FillCurrentSlot()
{
    const std::shared_ptr<Contract> contract = CurrentContract();
    if (EnergySlotView* view = currentSlot.Get(); view != nullptr && contract != nullptr && !contract->InItems.empty()) {
        view->SetProgress(std::min(contract->InItems.front().UserCount(), view->Capacity));
    }
}

bool EnergyContractWindow::HoldsInput() const
{
    const std::shared_ptr<Contract> contract = CurrentContract();
    return contract != nullptr && !contract->InItems.empty() && contract->InItems.front().EnoughInUser();
}

// Starts the contract in the slot with the view's index, then grants the energy. It reports
// nothing back, so a caller can't tell a refused start from a successful one.
void EnergyContractWindow::RunContractIn(EnergySlotView& view)
{
    UserMapObjectProductionPet* model = UserMapObject();
    const std::shared_ptr<Contract> contract = CurrentContract();
    if (model == nullptr || contract == nullptr || view.Index < 0 || static_cast<std::size_t>(view.Index) >= model->Slots.size()) {
        return;
    }
    UserMapObjectSlot* slot = model->Slots[static_cast<std::size_t>(view.Index)].get();
    // A refusal returns before the timer and the grant, so energy is given just for contracts that
    // really started.
    if (!model->RunContract(contract, slot)) {
        return;
    }
    view.RunTimer(slot);
    // The view's base amount, which an available skin may replace with its own value. The stock,
    // the drop and the label below all use this one result, so they agree.
    int amount = view._energyCount;
    if (const std::shared_ptr<UserSkin> skin = EnergySlotView::AvailableSkin(_skinName)) {
        if (const std::shared_ptr<SkinItem> item = skin->Item()) {
            amount = item->GetSkinValue(amount);
        }
    }
    const std::shared_ptr<Item> energy
        = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Energy() : nullptr;
    if (energy != nullptr && Game::User != nullptr && Game::User->Items != nullptr) {
        // The energy is added to the stock first and the drop follows, so a missing HUD or pet
        // costs the player the animation but not the energy.
        Game::User->Items->AddItems(*energy, amount, FEED_AREA);
        if (HUD* hud = Game::HUD.Get(); hud != nullptr && mapObject) {
            hud->DropController().DropItems(ItemCount(energy, amount), mapObject->GetTransform().Position(), true, false);
        }
    }
    userEnergyAmount += amount;
    WindowLayout::SetText(playerEnergy, std::to_string(userEnergyAmount));
}

// Pairs offers with buttons up to the shorter list: with four offers and three buttons, three are
// set up and the fourth offer can't be reached by a tap. A button whose offer has no price item
// keeps its layout state.
void EnergyContractWindow::SetFeedButtons()
{
    for (std::size_t i = 0; i < cookies.size() && i < tokenButtons.size(); ++i) {
        ButtonTextIcon* button = tokenButtons[i].Get();
        const std::optional<ItemFCount> price = cookies[i]->Price();
        const std::shared_ptr<Item> feed = price ? price->GetItem() : nullptr;
        if (button == nullptr || feed == nullptr) {
            continue;
        }
        if (button->Icon() != nullptr) {
            IconPlacer::LoadItemImage(button->Icon(), *feed).Done();
        }
        const int index = static_cast<int>(i);
        // The label's colour tells whether the feed is held; the press tint would bleach it back to white.
        button->AddToExcludeGraphic(button->TextField());
        button->RefreshGraphicSettings();
        DrawFeedLabel(index);
        const std::string name = feed->Name();
        // The text keys count from 1, so the button at index 0 reads panda_item_1_desc.
        const std::string desc = Utils::Localize("panda_item_" + std::to_string(index + 1) + "_desc");
        HintBuilder::SetupOnMouseEnterOrDownHint<EnergyContractHint>(button->GetGameObject(),
            [name, desc](EnergyContractHint& hint) { hint.SetData({name, desc}); })
            .SetStaticOffset(0, 250);
        // Old listeners go before the new one is added; otherwise a repeated setup would leave two
        // handlers and one tap would feed twice.
        button->RemoveAllClickListeners();
        // The handler captures the window itself, so the subscription is kept in _subscriptions,
        // which OnDestroy disposes.
        _subscriptions.Add(button->onClick().Subscribe([this, index](const engine::Unit&) {
            Feed(index);
            // Offers may share a feed item, so every label shows what is left of it.
            for (std::size_t shown = 0; shown < cookies.size(); ++shown) {
                DrawFeedLabel(static_cast<int>(shown));
            }
        }));
    }
}

void EnergyContractWindow::DrawFeedLabel(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= cookies.size() || static_cast<std::size_t>(index) >= tokenButtons.size()) {
        return;
    }
    ButtonTextIcon* button = tokenButtons[static_cast<std::size_t>(index)].Get();
    const std::optional<ItemFCount> price = cookies[static_cast<std::size_t>(index)]->Price();
    const UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    if (button == nullptr || !price || items == nullptr) {
        return;
    }
    // This is the stock of the price item, not the number of purchases it allows: with 3 held and
    // a price of 2 the label reads x3.
    const int held = items->GetCount(price->ItemId, false, FEED_AREA);
    button->SetText("x" + std::to_string(held));
    if (engine::Text* label = button->TextField()) {
        label->SetColor(held > 0 ? FEED_HELD : FEED_NONE);
    }
}

// Checks run from slot to price to purchase, and the first failure ends the feed before anything
// is shown flying. The first two tell the player why; a refused purchase returns without a message
// from here.
void EnergyContractWindow::Feed(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= cookies.size()) {
        return;
    }
    // No slot may have been free at the last search, while one has become free since, so the
    // search is repeated before the player is turned away.
    if (!currentSlot) {
        TakeNextSlot();
    }
    if (!currentSlot) {
        ShowFloating("no_available_slots_2");
        return;
    }
    const std::shared_ptr<ShopItemItem>& offer = cookies[static_cast<std::size_t>(index)];
    const std::optional<ItemFCount> price = offer->Price();
    if (!price || price->UserCount() < price->GetCount()) {
        ShowFloating("no_resources");
        return;
    }
    UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    if (items == nullptr || !items->BuyItems(offer, 1, 0, -1, nullptr, nullptr)) {
        return;
    }
    PlayFeedAnimation(index);
    // The purchase changed the stock, so the bar is redrawn before the check. With 9 of 10 held,
    // one more unit fills the bar to 10, HoldsInput turns true and the contract starts.
    FillCurrentSlot();
    if (currentSlot && HoldsInput()) {
        if (SoundManager* sound = Game::Sound.Get()) {
            sound->PlaySoundRunContract();
        }
        RunContractIn(*currentSlot);
        // Raised after the start attempt and before the next slot is taken, so listeners run while
        // currentSlot is still the one just fed.
        FullBarForTutor.Invoke();
        TakeNextSlot();
    }
}

void EnergyContractWindow::SpeedUp(int index)
{
    UserMapObjectProductionPet* model = UserMapObject();
    if (model == nullptr || index < 0 || static_cast<std::size_t>(index) >= model->Slots.size()) {
        return;
    }
    // The model decides whether the contract can be sped up; on refusal no view is touched.
    if (!model->SpeedupContract(model->Slots[static_cast<std::size_t>(index)].get(), std::nullopt)) {
        return;
    }
    // The other views are refreshed too, not just the sped-up one. The current slot's view is left
    // out, as its fill is set by FillCurrentSlot.
    for (const auto& view : _energySlots) {
        if (view && view.Get() != currentSlot.Get()) {
            view->UpdateValues();
        }
    }
    if (static_cast<std::size_t>(index) < _energySlots.size() && _energySlots[static_cast<std::size_t>(index)]) {
        _energySlots[static_cast<std::size_t>(index)]->OnTimer(0);
    }
}

// Sends a copy of the button's icon to the origin of the HUD's top layer. It is decoration: when
// the button, its icon or the layer is missing, it returns and the feed goes on. The callbacks
// capture handles to the copy and not the window, so they don't depend on the window staying open.
void EnergyContractWindow::PlayFeedAnimation(int index)
{
    ButtonTextIcon* button = static_cast<std::size_t>(index) < tokenButtons.size() ? tokenButtons[static_cast<std::size_t>(index)].Get() : nullptr;
    HUD* hud = Game::HUD.Get();
    engine::GameObject* layer = hud != nullptr ? hud->hudTopLayer.Get() : nullptr;
    if (button == nullptr || button->Icon() == nullptr || layer == nullptr) {
        return;
    }
    engine::GameObject& flying = engine::GameObject::Create("feedFly", &GetGameObject());
    auto& image = flying.AddComponent<engine::Image>();
    image.SetSprite(button->Icon()->GetSprite());
    image.SetPreserveAspect(true);
    // The copy passes over the buttons, so it must not catch taps meant for them.
    image.SetRaycastTarget(false);
    auto& group = flying.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0);
    engine::RectTransform& rect = engine::RectTransform::Ensure(flying);
    rect.SetSizeDelta(engine::RectTransform::Ensure(*button->Icon()->GetGameObject().Parent()).SizeDelta());
    flying.GetTransform().SetLocalScale({FEED_FLY_SCALE, FEED_FLY_SCALE, 1});
    flying.SetParent(layer, true);
    // Placed after the change of parent, because the flight below is measured in the layer's
    // anchored coordinates and has to start from where the button appears.
    flying.GetTransform().SetPosition(button->GetGameObject().GetTransform().Position());
    engine::Handle<engine::RectTransform> moving(&rect);
    engine::Handle<engine::CanvasGroup> fading(&group);
    engine::Handle<engine::GameObject> object(&flying);
    std::weak_ptr<const void> alive = flying.LifeToken();
    // The flight lasts 1.0 second and its end destroys the copy. The fade and the scale below take
    // 0.6 + 0.4 seconds, the same total, so a change to one duration needs the others adjusted or
    // the copy vanishes in mid-effect.
    engine::Tween::To([moving] { return moving ? moving->AnchoredPosition() : engine::Vector2{}; },
        [moving](engine::Vector2 value) {
            if (moving) {
                moving->SetAnchoredPosition(value);
            }
        },
        engine::Vector2{0, 0}, 1.0f)
        .SetLink(alive)
        .OnComplete([object] {
            if (object) {
                engine::Object::Destroy(object.Get());
            }
        });
    auto alpha = [fading](float end, float time) {
        return engine::Tween::To([fading] { return fading ? fading->Alpha() : 0.0f; },
            [fading](float value) {
                if (fading) {
                    fading->SetAlpha(value);
                }
            },
            end, time);
    };
    auto scale = [object](float end, float time) {
        return engine::Tween::To([object] { return object ? object->GetTransform().LocalScale().x : 1.0f; },
            [object](float value) {
                if (object) {
                    object->GetTransform().SetLocalScale({value, value, 1});
                }
            },
            end, time);
    };
    engine::Sequence::Create().Append(alpha(1, 0.6f)).Append(alpha(0, 0.4f)).SetLink(alive);
    // From the starting 2.8 the icon grows to 3.2 while it fades in, then shrinks to 2.5 while it
    // fades out.
    engine::Sequence::Create().Append(scale(3.2f, 0.6f)).Append(scale(2.5f, 0.4f)).SetLink(alive);
}

void EnergyContractWindow::ShowFloating(const std::string& key)
{
    if (engine::GameObject* place = floatText.Get()) {
        Utils::ShowFloatingText(place->GetTransform(), Utils::Localize(key));
    }
}

void EnergyContractWindow::DrawSkinTimer()
{
    engine::Text* label = skinTimer.Get();
    if (label == nullptr) {
        return;
    }
    // An empty name, a missing user and a skin the player doesn't own all end as null, and the
    // label is hidden for each.
    const std::shared_ptr<UserSkin> skin
        = !_skinName.empty() && Game::User != nullptr && Game::User->Skins != nullptr ? Game::User->Skins->GetSkinByType(_skinName) : nullptr;
    if (skin == nullptr) {
        label->GetGameObject().SetActive(false);
        return;
    }
    label->GetGameObject().SetActive(skin->IsAvailable());
    if (!skin->IsAvailable()) {
        return;
    }
    // Holds the label by handle and the skin by shared pointer: the label may go between ticks,
    // while the skin stays valid as long as the timer does.
    auto write = [label = engine::Handle<engine::Text>(label), skin] {
        if (label) {
            // Time left is held at zero, so a tick after expiry doesn't show a negative time.
            label->SetText(Utils::Localize("premium_object_timeleft",
                {TextFormatting::GetCharNumericTime(std::max<std::int64_t>(skin->TimeLeft(), 0), true, -1, false, false)}));
        }
    };
    write();
    // A later call redraws the text at once but leaves the running timer in place, so there is one
    // ticking stream per window.
    if (_skinTicking) {
        return;
    }
    _skinTicking = true;
    std::weak_ptr<const void> alive = GetGameObject().LifeToken();
    timerDis = engine::FrameStreams::Interval(1.0f, [write, alive] {
        if (!alive.expired()) {
            write();
        }
    });
}

void EnergyContractWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundCollectPlant();
    }
}

void EnergyContractWindow::OnDestroy()
{
    // The timer and the click handlers are released before the base class tears the window down,
    // so neither acts on a window that is half gone.
    timerDis.Dispose();
    _subscriptions.Dispose();
    AbstractWindow::OnDestroy();
}
