/*
 * Lets the player try an estate object's levels on the map and then keep or drop the choice. Of
 * opens the window and Init has the estate editor select the object, which yields the level edit
 * that every later step works through. FillItems builds one entry per offered level, Show slides
 * the strip in, and a frame later the starting entry is tapped in code. ItemClick moves the edit
 * to another level, Apply commits it or deals with a shortage, and Cancel reverts it. The edit
 * belongs to the editor and can end at any time, so handlers fetch it anew through Wrapper and do
 * without it when that gives null.
 */
#include "UI/Screens/Estate/EstateSkinSelector.h"

#include "Core/Sound/SoundManager.h"
#include "Estate/EstateGroupBubble.h"
#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapObjectEstateBubbleComponent.h"
#include "Map/Components/MapObjectHelicopterComponent.h"
#include "Map/Editor/EstateEditorController.h"
#include "Map/Editor/MapObjectEditLevelWrapper.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Areas/Area.h"
#include "Static/Entities/EntityEstateLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/HUD/EstateHudBubble.h"
#include "UI/Screens/Estate/EstatePanelSlide.h"
#include "UI/Screens/Estate/EstateSkinSelectorItem.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Estate/UserMapLevelsComponent.h"
#include "User/Estate/UserMapViewedComponent.h"
#include "User/GameChecks.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <exception>
#include <utility>

namespace {

// Run on the loaded entry template, so that FillItems can find this component on the instances it
// makes.
void AttachSkinEntry(engine::GameObject& root) { root.AddComponent<EstateSkinSelectorItem>(); }

// Takes the sound as a member pointer so a caller can pick one by condition, as Apply does;
// without a sound manager nothing plays.
void PlaySkinSound(void (SoundManager::*play)())
{
    if (SoundManager* sound = Game::Sound.Get()) {
        (sound->*play)();
    }
}

// The price bubble's parts are nodes of the bubble itself.
EstateHudBubble* AttachPriceBubble(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto* bubble = node->GetComponent<EstateHudBubble>();
    // The parts are looked up just when the component is added here; a bubble that already has one
    // keeps the parts it holds.
    if (bubble == nullptr) {
        bubble = &node->AddComponent<EstateHudBubble>();
        bubble->text = WindowLayout::TextAt(*node, "text");
        bubble->moneyText = WindowLayout::TextAt(*node, "moneyText");
        bubble->moneyIcon = WindowLayout::ImageAt(*node, "moneyIcon");
        bubble->moneyContainer = WindowLayout::Node(*node, "moneyContainer");
    }
    return bubble;
}

// The node is its own button, hence the lookup by its own name. A missing node or button leaves
// the tap unbound without an error.
void BindTap(engine::GameObject* node, std::function<void()> action)
{
    BasicButton* button = node != nullptr ? WindowLayout::BasicButtonAt(*node, node->Name()) : nullptr;
    if (button == nullptr) {
        return;
    }
    // Earlier subscribers go first, so one tap runs one action even if the node is bound again.
    button->onClick().Clear();
    button->onClick().Subscribe([action = std::move(action)](engine::Unit) { action(); });
}

} // namespace

EstateSkinSelector* EstateSkinSelector::Of(MapObjectEstateBubbleComponent* bubble, std::shared_ptr<EntityEstateLevel> level)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, bubble, std::move(level)) : nullptr;
}

EstateSkinSelector* EstateSkinSelector::Of(
    WindowsController& windows, MapObjectEstateBubbleComponent* bubble, std::shared_ptr<EntityEstateLevel> level)
{
    EstateSkinSelector* window = windows.ScreenChange<EstateSkinSelector>(false, nullptr, true);
    // Init may close the window at once when the object can't be edited, and the pointer is
    // returned all the same. A non-null result therefore doesn't prove that an edit was started.
    if (window != nullptr) {
        window->Init(bubble, std::move(level));
    }
    return window;
}

// The slide's completion callback captures this, so the tween must not outlive the window.
EstateSkinSelector::~EstateSkinSelector() { _slide.Kill(); }

void EstateSkinSelector::OnAwake()
{
    // The strip slides in and out instead of scaling.
    ScaleOnAppear = false;
    ScaleOnDisappear = false;
    engine::GameObject& root = GetGameObject();
    ItemContainer = WindowLayout::Node(root, "ItemContainer");
    Bubble = AttachPriceBubble(WindowLayout::Node(root, "Bubble"));
    ApplyButton = WindowLayout::Node(root, "ApplyButton");
    CancelButton = WindowLayout::Node(root, "CancelButton");
    BindTap(ApplyButton.Get(), [this] { Apply(); });
    if (engine::GameObject* apply = ApplyButton.Get()) {
        WindowLayout::SetText(WindowLayout::TextAt(*apply, "text"), Utils::Localize(APPLY_KEY));
    }
    BindTap(CancelButton.Get(), [this] { Cancel(); });
    // Held from here until FillItems has made the entries and releases it.
    itemTemplate = WindowTemplates::Load(ITEM_TEMPLATE, AttachSkinEntry);
}

// Gives null once another map is current, even if the old one still exists, and also when the
// map's editor is of another kind.
EstateEditorController* EstateSkinSelector::Editor() const
{
    MapBase* map = _map.Get();
    return map != nullptr && map == Game::Map() ? dynamic_cast<EstateEditorController*>(map->Editor.get()) : nullptr;
}

// _wrapper is a raw pointer into the editor, so it is compared here and not dereferenced. It
// counts as valid while the editor is the one Init saw, the object is alive and the editor still
// moves this same edit. Use this method instead of the field.
MapObjectEditLevelWrapper* EstateSkinSelector::Wrapper() const
{
    EstateEditorController* editor = Editor();
    if (_wrapper == nullptr || editor == nullptr || editor != _editorController || !_object.IsAlive()) {
        return nullptr;
    }
    // The editor may have dropped the edit (another state, another object).
    return editor->MovedObject() == _wrapper ? _wrapper : nullptr;
}

bool EstateSkinSelector::IsSecondEstate() const
{
    const MapBase* map = _map.Get();
    return map != nullptr && map->UserMap().Area().IsEstate2();
}

// 0 stands for an object that is gone or has no user record.
int EstateSkinSelector::ObjectId() const
{
    const MapObject* object = _object.Get();
    return object != nullptr && object->UserMapObject != nullptr ? object->UserMapObject->Id : 0;
}

// Answers false once the edit has ended, whatever the player owns, so ask before committing or
// cancelling.
bool EstateSkinSelector::IsBought(const EntityEstateLevel& level) const
{
    MapObjectEditLevelWrapper* wrapper = Wrapper();
    const UserMapLevelsComponent* levels = wrapper != nullptr ? wrapper->MapLevelsComponent() : nullptr;
    return levels != nullptr && levels->IsBoughtLevel(ObjectId(), level.Id);
}

// The order of the first assignments matters: Editor reads _map, selecting the object needs the
// editor, and Wrapper checks _object, _editorController and _wrapper together.
void EstateSkinSelector::Init(MapObjectEstateBubbleComponent* bubble, std::shared_ptr<EntityEstateLevel> level)
{
    _map = Game::Map();
    _bubble = bubble;
    _object = bubble != nullptr ? bubble->MapObject : nullptr;
    _editorController = Editor();
    _wrapper = _editorController != nullptr && bubble != nullptr ? _editorController->SetSelectedObject(bubble->MapObject) : nullptr;
    MapObjectEditLevelWrapper* wrapper = Wrapper();
    if (wrapper == nullptr) {
        // The base close is called directly because the strip has not slid in yet, so there is
        // nothing to slide out.
        AbstractWindow::Close();
        return;
    }
    FillItems();
    // Stays hidden until ItemClick has a level and a price to put in it.
    WindowLayout::SetActive(Bubble ? &Bubble->GetGameObject() : nullptr, false);
    if (level == nullptr) {
        level = wrapper->CurrentLevel;
    }
    // The first entry is the fallback when the wanted level is not among the offered ones. Levels
    // are matched by Id, so another instance of the same level still matches.
    EstateSkinSelectorItem* start = Items.empty() ? nullptr : Items.front();
    for (EstateSkinSelectorItem* item : Items) {
        if (level != nullptr && item->Level != nullptr && item->Level->Id == level->Id) {
            start = item;
            break;
        }
    }
    Show().Done();
    if (start == nullptr) {
        return;
    }
    // Window and entry may both be gone by the next frame, so each is held by handle and checked
    // again. If the starting entry is locked, ItemClick ignores this tap and the strip opens with
    // nothing chosen.
    const engine::Handle<EstateSkinSelectorItem> first(start);
    const engine::Handle<EstateSkinSelector> self(this);
    Utils::NextFrame().Done([self, first] {
        EstateSkinSelector* live = self.Get();
        if (EstateSkinSelectorItem* entry = first.Get(); live != nullptr && entry != nullptr) {
            live->ItemClick(*entry);
        }
    }, [](const std::exception_ptr&) {});
}

// Works once per window: each way out releases the template, so a later call finds none and adds
// nothing.
void EstateSkinSelector::FillItems()
{
    MapObjectEditLevelWrapper* wrapper = Wrapper();
    if (wrapper == nullptr || !itemTemplate || ItemContainer == nullptr) {
        itemTemplate.reset();
        return;
    }
    const bool secondEstate = IsSecondEstate();
    const UserMapLevelsComponent* levels = wrapper->MapLevelsComponent();
    const UserMapViewedComponent* viewed = wrapper->ViewedComponent();
    const int objectId = ObjectId();
    const std::vector<std::shared_ptr<EntityEstateLevel>> offered = wrapper->Levels();
    // Half the strip's width to the left of centre. Three levels give -170 * 2 / 2 = -170, so
    // entries stand at -170, 0 and 170; four start at -255. The size check keeps the unsigned 0 -
    // 1 from wrapping round when no level is offered.
    const float first = -ENTRY_STEP * static_cast<float>(offered.size() > 0 ? offered.size() - 1 : 0) / 2;
    for (const std::shared_ptr<EntityEstateLevel>& level : offered) {
        if (level == nullptr) {
            continue;
        }
        // Locks exist on the second estate alone, where a level must be bought already to be
        // chosen. If the levels component is missing there, all entries are locked.
        const bool locked = secondEstate && (levels == nullptr || !levels->IsBoughtLevel(objectId, level->Id));
        // A locked entry is not marked new. Without a viewed component each unlocked entry counts
        // as new.
        const bool isNew = !locked && (viewed == nullptr || !viewed->IsSkinViewed(objectId, level->Id));
        auto* entry = itemTemplate->Instantiate(ItemContainer).GetComponent<EstateSkinSelectorItem>();
        if (entry == nullptr) {
            continue;
        }
        // Entries stand side by side, centred on the container.
        if (auto* rect = entry->GetGameObject().GetComponent<engine::RectTransform>()) {
            // The number of entries placed so far is the slot, so a skipped level leaves no gap
            // between neighbours.
            rect->SetAnchoredPosition({first + ENTRY_STEP * static_cast<float>(Items.size()), 0});
        }
        // Stays empty on the first estate, and the entry then binds no double tap.
        EstateSkinSelectorItem::Action doubleTap;
        if (secondEstate) {
            doubleTap = [this](EstateSkinSelectorItem& item) { ItemDoubleClick(item); };
        }
        entry->Init(level, isNew, locked, [this](EstateSkinSelectorItem& item) { ItemClick(item); }, doubleTap);
        Items.push_back(entry);
    }
    itemTemplate.reset();
    if (engine::GameObject* apply = ApplyButton.Get()) {
        apply->SetAsLastSibling();
    }
}

// Drops the strip SHOW_OFFSET below its place and slides it to the local origin, not back to where
// it stood: from y 0 it jumps to -300 and rises to 0. The promise resolves when the slide
// completes.
engine::Promise<void> EstateSkinSelector::Show()
{
    engine::Transform& transform = GetTransform();
    const engine::Vector3 at = transform.LocalPosition();
    transform.SetLocalPosition({at.x, at.y - SHOW_OFFSET, at.z});
    engine::Promise<void> shown;
    _slide.Kill();
    _slide = EstatePanelSlide::To(transform, engine::Vector3{0, 0, 0}, FadeDuration, LifeToken()).OnComplete([shown]() mutable {
        if (shown.IsPending()) {
            shown.Resolve();
        }
    });
    return shown;
}

// Ignores a tap on a locked entry, on the one already chosen, on one without a level, or after the
// edit has ended.
void EstateSkinSelector::ItemClick(EstateSkinSelectorItem& clickedItem)
{
    MapObjectEditLevelWrapper* wrapper = Wrapper();
    if (wrapper == nullptr || clickedItem.IsLocked() || &clickedItem == selectedItem || clickedItem.Level == nullptr) {
        return;
    }
    selectedItem = &clickedItem;
    const std::shared_ptr<EntityEstateLevel> level = clickedItem.Level;
    // The edit moves to the new level first, because the price and the CanCommit answer below are
    // read from the wrapper.
    wrapper->ChangeLevelTo(level->Id).Done();
    if (EstateHudBubble* bubble = Bubble.Get()) {
        bubble->GetGameObject().SetActive(true);
        // The last flag is set for a level that is not yet bought on the first estate, and is
        // false in all other cases.
        bubble->Init(level->Name(), wrapper->InItems(), !IsBought(*level) && !IsSecondEstate());
        engine::Transform& at = bubble->GetTransform();
        const engine::Vector3 position = at.Position();
        // Just x follows the entry; the bubble keeps its own height and depth.
        at.SetPosition({clickedItem.GetTransform().Position().x, position.y, position.z});
    }
    for (EstateSkinSelectorItem* item : Items) {
        item->SetSelect(item == &clickedItem);
    }
    // Recorded under the same object and level ids that FillItems asks about when it decides on
    // the new badge.
    if (UserMapViewedComponent* viewed = wrapper->ViewedComponent()) {
        viewed->SetViewedSkin(ObjectId(), level->Id);
    }
    // Only the look: a tap on a greyed Apply still tells what is short.
    Utils::SetEnabled(ApplyButton.Get(), wrapper->CanCommit());
}

// Applies when the edit already stands on this entry's level, which the first tap of the pair
// brings about. A locked entry's first tap is ignored, so its double tap doesn't match and does
// nothing. The levels are compared by pointer, not by Id.
void EstateSkinSelector::ItemDoubleClick(EstateSkinSelectorItem& clickedItem)
{
    MapObjectEditLevelWrapper* wrapper = Wrapper();
    if (wrapper != nullptr && wrapper->CurrentLevel != nullptr && wrapper->CurrentLevel == clickedItem.Level) {
        Apply();
    }
}

void EstateSkinSelector::Apply()
{
    MapObjectEditLevelWrapper* wrapper = Wrapper();
    EstateEditorController* editor = Editor();
    if (wrapper == nullptr || editor == nullptr) {
        return;
    }
    if (!wrapper->CanCommit()) {
        // If no shortage is found the result is ignored and the strip stays open with the edit
        // intact.
        HandleShortage();
        return;
    }
    // Read before Commit, since IsBought needs the edit to be still held.
    const bool bought = wrapper->CurrentLevel != nullptr && IsBought(*wrapper->CurrentLevel);
    PlaySkinSound(bought ? &SoundManager::PlaySoundClickIcons : &SoundManager::PlaySoundEstateNewCommit);
    editor->Commit();
    // Cleared before Close, which then finds no edit and leaves out StopBlinking.
    _wrapper = nullptr;
    Close();
}

// Walks the price in order and stops at the first shortage it can handle: the edit is cancelled
// and the strip closes. Items that are neither money nor estate currency are passed over, so a
// lack of those alone returns false.
bool EstateSkinSelector::HandleShortage()
{
    MapObjectEditLevelWrapper* wrapper = Wrapper();
    if (wrapper == nullptr || Game::Checks == nullptr) {
        return false;
    }
    for (const ItemCount& price : wrapper->InItems()) {
        const std::shared_ptr<Item> item = price.GetItem();
        if (item == nullptr) {
            continue;
        }
        if (item->IsMoney()) {
            if (!Game::Checks->EnoughItems(*item, 1, 0, true)) {
                Cancel();
                return true;
            }
            continue;
        }
        const std::shared_ptr<Item> estateMoney = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->EstateCurrency() : nullptr;
        if (estateMoney == nullptr || item->Id != estateMoney->Id) {
            continue;
        }
        if (Game::Checks->EnoughItems(&price, 1, 0, true)) {
            continue;
        }
        // The helicopter leads to the estate orders, which earn estate currency.
        MapBase* map = _map.Get();
        auto* helicopter = map != nullptr ? map->GetComponentInChildren<MapObjectHelicopterComponent>() : nullptr;
        if (helicopter != nullptr && helicopter->MapObject != nullptr && map->ViewPort) {
            // The strip is closing while the camera moves, so the callback captures the
            // helicopter's object by handle and nothing of this window. The click follows once the
            // move is done, if the object still exists.
            const engine::Handle<MapObject> target(helicopter->MapObject);
            map->ViewPort->ZoomAndMoveTo(helicopter->MapObject, engine::Vector3{0, 0, 0}, HELICOPTER_ZOOM_SECONDS)
                .Done([target] {
                    MapObject* live = target.Get();
                    auto* component = live != nullptr ? live->GetMapComponent<MapObjectHelicopterComponent>() : nullptr;
                    if (component != nullptr) {
                        component->OnClick();
                    }
                }, [](const std::exception_ptr&) {});
        }
        // Reached without a helicopter too; the edit is then dropped with no camera move.
        Cancel();
        return true;
    }
    return false;
}

// The editor is told to cancel only while it still holds this very edit, so an edit it has since
// begun on another object is left alone. The strip closes either way.
void EstateSkinSelector::Cancel()
{
    if (EstateEditorController* editor = Editor(); editor != nullptr && Wrapper() != nullptr) {
        editor->Cancel();
    }
    _wrapper = nullptr;
    Close();
}

void EstateSkinSelector::StopBlinking()
{
    // _bubble is a raw pointer, so the handle of its map object decides whether it may still be
    // used.
    auto* bubble = _object.IsAlive() ? _bubble : nullptr;
    if (EstateGroupBubble* group = bubble != nullptr ? bubble->GroupBubble() : nullptr) {
        group->SetIsBlinking(false);
    }
}

// Calls during the slide or after the close do nothing, so the slide starts once and the base
// close runs once.
void EstateSkinSelector::Close()
{
    if (_sliding || WasClose()) {
        return;
    }
    _sliding = true;
    if (Wrapper() != nullptr) {
        StopBlinking();
    }
    // Stops a slide-in that is still running, or two tweens would move the same transform.
    _slide.Kill();
    _slide = EstatePanelSlide::To(GetTransform(), engine::Vector3{0, -HIDE_OFFSET, 0}, FadeDuration, LifeToken())
                 .OnComplete([this] {
                     _sliding = false;
                     // The base version, because calling this override again would start another
                     // slide.
                     AbstractWindow::Close();
                 });
}
