/*
 * Keeps one map object's look in step with its model. A model update sets name, size and place,
 * then picks an asset path, and the art for it loads asynchronously. The current asset name
 * decides which load is still wanted, so art arriving under another name is destroyed. When the
 * load ends, with art or with the placeholder block instead, the content promises resolve and, a
 * frame later, rotation, default animation, panels and components are brought up to date. Clicks
 * bounce the art and then walk the components until one returns false. Deferred callbacks reach
 * the object through a handle, because it may be gone when they run.
 */
#include "Map/MapObject.h"

#include "Core/AssetsManager/AssetManagerLocal.h"
#include "Core/BasePrefabs.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/AllowUpdateContentComponent.h"
#include "Map/Components/MapObjectScaleComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObjectBuildAlarms.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Map/MapPlaceholders.h"
#include "Network/Logs/ServerLogs.h"
#include "Static/Areas/Area.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityLevel.h"
#include "UI/ConcretePanels/ContentPanel.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/Components/UserSkinBaseComponent.h"
#include "User/Map/Components/UserSkinObjectComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PolygonCollider2D.h"
#include "engine/scene/ShapeRenderer.h"
#include "engine/scene/SortingGroup.h"
#include "engine/scene/Template.h"
#include "engine/core/Random.h"

#include <random>
#include <stdexcept>

namespace {

// The timer ticks five times a second. With SoundRepairProbability at 0.05 and evenly spread
// draws, the construction sound comes about once in 20 ticks, or every four seconds.
constexpr float BuildTimerSeconds = 0.2f;
// The length of one step of the tap bounce. OnSelect chains four of them, so the whole bounce
// lasts 0.4.
constexpr float BounceStep = 0.1f;
constexpr const char* RepairAnimationPath = "map_anim/build";
// Above the building's own art, so the dust shows in front of it.
constexpr int RepairSortingOrder = 50;

// Scales x and y apart and keeps z: a base of (2, 2, 1) with 0.95 and 1.01 gives (1.9, 2.02, 1).
engine::Vector3 Scaled(engine::Vector3 base, float x, float y) { return {base.x * x, base.y * y, base.z}; }

float RandomUnit()
{
    return engine::Random::Unit();
}

// The load of the object's art has ended without art: its block stands in.
bool StandInShown(const MapObject& object)
{
    // All three conditions are needed: an empty name means no art was asked for, and a pending
    // promise means the art may still come.
    return object.Content() == nullptr && !object.GetCurrentContentAssetName().empty() && !object.ReloadContentPromise.IsPending();
}

// The object can be destroyed or disposed during the frame in between, so both are checked before
// the call.
void UpdateAfterContentNextFrame(MapObject& object)
{
    engine::Handle<MapObject> self(&object);
    Utils::NextFrame().Then([self] {
        if (MapObject* shown = self.Get(); shown != nullptr && !shown->Disposed) {
            shown->UpdateAfterContent();
        }
    });
}

} // namespace

MapObject::MapObject() = default;

MapObject::~MapObject() = default;

// Null when the object has no container or sits in one that is not a MapBase, so callers check the
// result.
MapBase* MapObject::Container() const { return dynamic_cast<MapBase*>(IsoObject::Container()); }

// Zero stands for an object without a model.
int MapObject::Id() const { return UserMapObject != nullptr ? UserMapObject->Id : 0; }

int MapObject::MapId() const
{
    return UserMapObject != nullptr && UserMapObject->UserMap != nullptr ? UserMapObject->UserMap->Area().Id : 0;
}

// A true answer guarantees that UserMapObject is set; UpdateContent and CheckSkinAsNew read the
// skin component on the strength of it.
bool MapObject::CanUseSkin() const { return IsBuilt() && UserMapObject != nullptr && !UserMapObject->IsUnderConstruction(); }

std::string MapObject::ToString() const
{
    const std::string modelId = UserMapObject != nullptr && UserMapObject->Entity != nullptr ? UserMapObject->Entity->ModelId : "";
    return "ID = " + std::to_string(Id()) + "; Entity = " + modelId + "; Pos = (" + std::to_string(Position().x) + ":"
        + std::to_string(Position().y) + ")";
}

void MapObject::SetupPanels()
{
    for (auto* component : GetAllMapComponents()) {
        component->SetupPanels();
    }
}

// The bounce, sound and dust follow only when the model accepted the upgrade, so a refusal shows
// nothing.
bool MapObject::Upgrade()
{
    const bool upgraded = UserMapObject != nullptr && UserMapObject->Upgrade();
    if (upgraded) {
        OnRepair();
    }
    return upgraded;
}

bool MapObject::UpgradeForItem(const ItemCount& itemCount)
{
    const bool upgraded = UserMapObject != nullptr && UserMapObject->UpgradeForItem(itemCount);
    if (upgraded) {
        OnRepair();
    }
    return upgraded;
}

void MapObject::OnClick() { WalkClick(&MapObjectAbstractComponent::OnClick); }

void MapObject::ClickThroughBubble()
{
    const MapBase* map = Container();
    if (map != nullptr && map->IsEditorTouchActive()) {
        return;
    }
    // Without a windows controller the promise is already resolved and the tap goes ahead. If
    // closing the windows fails, the empty rejection handler drops the tap.
    WindowsController* windows = Game::Windows();
    const engine::Promise<void> closed = windows != nullptr ? windows->CloseAllScreensPromise("bubble of " + ToString())
                                                            : engine::Promise<void>::Resolved();
    const engine::Handle<MapObject> self(this);
    closed.Done(
        [self] {
            // Closing the screens may take a while, and the object can be gone by the end of it.
            if (MapObject* tapped = self.Get(); tapped != nullptr && !tapped->Disposed) {
                tapped->OnClick();
            }
        },
        [](const std::exception_ptr&) {});
}

void MapObject::SimulateClick() { WalkClick(&MapObjectAbstractComponent::OnSimulateClick); }

void MapObject::WalkClick(bool (MapObjectAbstractComponent::*click)())
{
    OnSelect();
    PlaySoundOnClick();
    // A copy, since a component may add or remove components while it is clicked.
    for (auto* component : GetAllMapComponents()) {
        // An earlier component's click may have removed this one. The list is asked by address, so
        // a destroyed component is skipped without being read. One added during the walk is not in
        // the copy and gets its first click next time.
        if (!_mapComponents.Contains(component)) {
            continue;
        }
        // False ends the walk: if the second of three components answers false, the third is not
        // called.
        if (!(component->*click)()) {
            return;
        }
    }
}

void MapObject::OnRepair()
{
    OnSelect();
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundRepair();
    }
    PlayRepairAnimation();
}

void MapObject::PlayRepairAnimation()
{
    MapBase* map = Container();
    if (map == nullptr || map->Disposed) {
        return;
    }
    // The animation is created under this object's node and goes with it if the object is
    // destroyed early.
    map->AssetManagerLocal.Create(RepairAnimationPath, &GetGameObject()).Then([](const engine::Handle<engine::GameObject>& anim) {
        if (!anim) {
            return;
        }
        anim->AddComponent<engine::SortingGroup>().SetSortingOrder(RepairSortingOrder);
        engine::Handle<engine::GameObject> done = anim;
        // Finally runs whether the animation finishes or fails, so the dust does not stay on the
        // map. The handle guards against the node having been destroyed already along with its
        // parent.
        AnimationControllerFactory::CreateAnimationController(*anim).Play("cur").Finally([done] {
            if (done) {
                engine::Object::Destroy(done.Get());
            }
        });
    });
}

void MapObject::SetPanelContent(const engine::Template* contentTemplate)
{
    // Clearing the handle as well as destroying the panel lets a later template search UiPanels
    // again.
    if (contentTemplate == nullptr) {
        if (::ContentPanel* panel = ContentPanel.Get()) {
            engine::Object::Destroy(&panel->GetGameObject());
        }
        ContentPanel = {};
        return;
    }
    // The search happens only while no live panel is held; the first ContentPanel in the list is
    // taken. If there is none, the template is not shown.
    if (!ContentPanel) {
        for (const engine::Handle<UiPanelBase>& panel : UiPanels) {
            if (auto* content = dynamic_cast<::ContentPanel*>(panel.Get())) {
                ContentPanel = content;
                break;
            }
        }
    }
    if (::ContentPanel* panel = ContentPanel.Get()) {
        panel->SetContent(*contentTemplate);
    }
}

void MapObject::PlayBuildAnimation()
{
    AbstractAnimationController* controller = AnimationController.Get();
    if (controller != nullptr && controller->HasAnimation("build")) {
        controller->Play("build");
    }
}

void MapObject::UpdateByUserMapObject(
    std::shared_ptr<::UserMapObject> userMapObject, bool changeContainerPosition, bool needRender)
{
    // A null model detaches the object: the method stops here, leaving the art, name and position
    // as they were.
    UserMapObject = std::move(userMapObject);
    if (UserMapObject == nullptr) {
        return;
    }
    const ::Entity* entity = UserMapObject->Entity.get();
    GetGameObject().SetName(std::to_string(UserMapObject->Id) + " : " + (entity != nullptr ? entity->ModelId : "") + " / "
        + (entity != nullptr ? entity->Type : ""));
    if (entity != nullptr) {
        // The entity's size, not its raw width and depth: placeholder entities
        // have neither and stand on one cell.
        const ::Entity::Vector2Int size = entity->Size();
        SetSize({size.x, size.y});
        SetIsRotated(UserMapObject->IsRotated);
        // The block is drawn from the size just set, so an existing one is drawn again to match
        // it.
        if (_placeholder != nullptr) {
            ShowPlaceholder();
        }
    }
    // While the model is in edit mode its position is not applied, so an update does not move an
    // object that is being placed.
    if (changeContainerPosition && !UserMapObject->IsInEditMode()) {
        SetPosition({UserMapObject->Position().x, UserMapObject->Position().y}, true, needRender);
    }
    // Components are updated right after this, when new art may still be loading. Work that needs
    // the art belongs in their UpdateAfterContent.
    UpdateContent();
    // By index up to the current end, so a component added during the pass is reached too.
    for (std::size_t index = 0; index < _mapComponents.Live().size(); ++index) {
        _mapComponents.Live()[index]->UpdateByUserMapObject(*UserMapObject);
    }
}

void MapObject::UpdateContent()
{
    if (!CanUpdateContent() || UserMapObject == nullptr) {
        return;
    }
    // A built object wears its skin's art in place of its own.
    const auto* skin = CanUseSkin() ? UserMapObject->GetUserMapComponent<UserSkinBaseComponent>() : nullptr;
    // This can be empty. Without a skin, or with content already up, CreateContent takes the empty
    // path and loads nothing.
    const std::string path = skin != nullptr ? skin->GetAssetPath() : UserMapObject->GetAssetPath();
    if (path.empty() && skin != nullptr && Content() == nullptr) {
        // A skin that names no art (a lamp outside any group) still stands on
        // the map: its stand-in shows, as for art that never arrives.
        ShowPlaceholder();
        // No load will run to resolve the promises, so they are resolved here; otherwise whoever
        // waits for the content would wait on.
        ResolveContentPromises();
        UpdateAfterContent();
    } else {
        CreateContent(path);
    }
    CheckSkinAsNew();
}

// Called after UpdateContent has dealt with the path, so ReloadContentPromise already belongs to
// the newest load and the camera flight waits for the skin's own art.
void MapObject::CheckSkinAsNew()
{
    auto* skin = CanUseSkin() ? UserMapObject->GetUserMapComponent<UserSkinObjectComponent>() : nullptr;
    if (skin == nullptr || !skin->IsNewSkin) {
        return;
    }
    // Marked before the wait, so the skin counts as seen even if the flight is later abandoned.
    skin->SetViewed();
    engine::Handle<MapObject> self(this);
    ReloadContentPromise.Then([] { return Utils::NextFrame(NEW_SKIN_FRAMES); })
        .Then([self] {
            MapObject* object = self.Get();
            MapBase* map = object != nullptr ? object->Container() : nullptr;
            if (map == nullptr || map->Disposed || !map->ViewPort) {
                // Throwing rejects the chain, which skips the hand step; the empty Catch at the
                // end absorbs it.
                throw std::runtime_error("[MapObject] The object with a new skin went before the camera reached it");
            }
            return map->ViewPort->MoveTo(object, NEW_SKIN_FLIGHT_SECONDS, map->ViewPort->Zoom(), {});
        })
        .Then([self] {
            if (MapObject* object = self.Get()) {
                MapObjectFeatures::Instance().CreateHand(*object);
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

void MapObject::CreateContent(const std::string& newClassName)
{
    if (newClassName.empty() || newClassName == currentContentAssetName) {
        if (Content() != nullptr || StandInShown(*this)) {
            UpdateAfterContent();
        }
        return;
    }
    // The timer belongs to the art being replaced. OnContentArrived starts a new one if the model
    // is still under construction.
    buildObservableTimer.Dispose();
    // Set before the load is requested, because the callback compares its path with this name.
    currentContentAssetName = newClassName;
    // The production loader counts as content while it shows, which keeps the placeholder hidden;
    // with null an existing placeholder is enabled.
    SetContent(Game::IsNeedProductionLoader ? OnReloadContent() : nullptr);
    // The fresh promise is in place before the old one resolves, so code woken by the old one
    // finds the promise of the new load. Waiters on an overtaken load are released instead of
    // being left hanging.
    engine::Promise<void> previous = ReloadContentPromise;
    ReloadContentPromise = engine::Promise<void>();
    if (previous.IsPending()) {
        previous.Resolve();
    }
    MapBase* map = Container();
    if (map == nullptr || map->Disposed) {
        GameLogger::error("Map object " + newClassName + " " + std::to_string(Id()) + " has not Container. Break creating content.");
        return;
    }
    engine::Handle<MapObject> self(this);
    const std::string path = newClassName;
    map->AssetManagerLocal.Create(path, &GetGameObject()).Then([self, path](const engine::Handle<engine::GameObject>& content) {
        // If A is asked for and then B, A arrives with a path that no longer matches the name and
        // is destroyed. The same happens to art whose object has gone.
        if (MapObject* object = self.Get(); object != nullptr && path == object->currentContentAssetName) {
            object->OnContentArrived(content.Get(), path);
        } else if (content) {
            engine::Object::Destroy(content.Get());
        }
    });
}

// The end of a load that is still wanted. A null newContent means the art could not be had, which
// is logged locally and on the server with the map's id.
void MapObject::OnContentArrived(engine::GameObject* newContent, const std::string& path)
{
    if (newContent == nullptr) {
        GameLogger::warning("NO CONTENT FOR " + path);
        ServerLogs::NoContentLog(path, MapId());
    }
    // A disposed object will not adopt the art, so it has to be destroyed here.
    if (Disposed) {
        if (newContent != nullptr) {
            engine::Object::Destroy(newContent);
        }
        return;
    }
    if (newContent == nullptr) {
        // The stand-in takes the art's place, so what the art's arrival sets up
        // (bubbles, states, animals) still comes.
        ShowPlaceholder();
    } else {
        // The timer starts only when real art came, since its ticks drive the art's animation
        // controller.
        if (UserMapObject != nullptr && UserMapObject->IsUnderConstruction()) {
            StartBuildTimer();
        }
        SetContent(newContent);
    }
    ResolveContentPromises();
    UpdateAfterContentNextFrame(*this);
}

void MapObject::ResolveContentPromises()
{
    // LoadContentPromise is not renewed by CreateContent, so it marks the first load only.
    // ReloadContentPromise is replaced for each new path and marks the latest one.
    for (engine::Promise<void>* promise : {&LoadContentPromise, &ReloadContentPromise}) {
        if (promise->IsPending()) {
            promise->Resolve();
        }
    }
}

void MapObject::StartBuildTimer()
{
    engine::Handle<MapObject> self(this);
    buildObservableTimer = engine::FrameStreams::Interval(BuildTimerSeconds, [self] {
        if (MapObject* object = self.Get()) {
            object->OnBuildTimer();
        }
    });
}

void MapObject::OnBuildTimer()
{
    // A tick on a hidden object does nothing but the timer keeps running, so progress picks up
    // again when the object is shown. After construction the ticks stay idle until new content or
    // destruction disposes the timer.
    if (!GetGameObject().ActiveInHierarchy() || UserMapObject == nullptr || !UserMapObject->IsUnderConstruction()) {
        return;
    }
    if (AbstractAnimationController* controller = AnimationController.Get()) {
        controller->SetInteger("progress", UserMapObject->GetBuildTimeProgress());
    }
    if (RandomUnit() <= SoundRepairProbability && IsVisibleOnMainCamera()) {
        PlaySoundConstruction();
    }
}

engine::Vector3 MapObject::BaseScale() const
{
    // The scale component wins over the scale the art arrived with.
    if (const auto* scale = GetMapComponent<MapObjectScaleComponent>()) {
        return {scale->Scale(), scale->Scale(), scale->Scale()};
    }
    return _baseScale;
}

void MapObject::SetContent(engine::GameObject* content)
{
    // Read before the base class gets the content, so it is the art's own scale and not one
    // changed by a bounce.
    _baseScale = content != nullptr ? content->GetTransform().LocalScale() : engine::Vector3{};
    IsoObject::SetContent(content);
    // The renderer and the collider are created together in ShowPlaceholder, so one null check
    // covers both.
    if (_placeholder != nullptr) {
        _placeholder->SetEnabled(content == nullptr);
        _placeholderCollider->SetEnabled(content == nullptr);
    }
    UpdateState();
}

void MapObject::ShowPlaceholder()
{
    const IsoObjectContainer* container = IsoObject::Container();
    // The block is drawn on the container's grid from the model's entity. Until all of these exist
    // the call does nothing, and a later update tries again.
    if (container == nullptr || container->TileMatrix == nullptr || UserMapObject == nullptr || UserMapObject->Entity == nullptr) {
        return;
    }
    // Created on first need and then reused; afterwards they are only enabled or disabled.
    if (_placeholder == nullptr) {
        _placeholder = &GetGameObject().AddComponent<engine::ShapeRenderer>();
        _placeholderCollider = &GetGameObject().AddComponent<engine::PolygonCollider2D>();
    }
    const IsoGrid& grid = container->TileMatrix->Grid();
    MapPlaceholders::Look look = MapPlaceholders::UnlabelledLookOf(*UserMapObject, CanMoveThrow(), MapPlaceholders::WalksOnFoot(*this));
    // The touch shape undoes the node's turn and scale.
    const engine::Transform& node = _placeholderCollider->GetTransform();
    const PlaceholderOutline outline{
        UserMapObject->Entity.get(), look.Form, look.Body, Size, grid.CellSize(), node.LossyScale(), node.Rotation()};
    // The label is made only when something is redrawn. A change of label alone does not pass this
    // test, which is why OnChangeLocale writes the label directly.
    if (outline != _placeholderOutline) {
        look.Label = MapPlaceholders::LabelOf(*UserMapObject);
        MapPlaceholders::Fill(*_placeholder, grid, Size, look);
        MapPlaceholders::SetTouchShape(*_placeholderCollider, *_placeholder);
        _placeholderOutline = outline;
    }
    // Set even when nothing was redrawn, so the block shows and takes touches only while there is
    // no content.
    _placeholder->SetEnabled(Content() == nullptr);
    _placeholderCollider->SetEnabled(Content() == nullptr);
}

engine::GameObject* MapObject::InstantiateMapObjectLoader()
{
    const BasePrefabs* prefabs = Game::BasePrefabs.Get();
    return prefabs != nullptr && prefabs->MapObjectLoader ? &prefabs->MapObjectLoader->Instantiate(&GetGameObject()) : nullptr;
}

void MapObject::RefreshPlaceholder()
{
    if (_placeholder != nullptr && Content() == nullptr) {
        ShowPlaceholder();
    }
}

void MapObject::OnChangeLocale()
{
    if (UserMapObject == nullptr) {
        return;
    }
    // Its own placeholder, and the flat look of a stand-in inner world (a pen
    // without art), the one content that carries a name.
    const engine::GameObject* content = Content();
    engine::ShapeRenderer* innerLook = content != nullptr ? content->GetComponent<engine::ShapeRenderer>() : nullptr;
    for (engine::ShapeRenderer* look : {_placeholder, innerLook}) {
        // Only a look that already carries a label is rewritten; an empty one stays empty.
        if (look != nullptr && !look->Label.empty()) {
            look->Label = MapPlaceholders::LabelOf(*UserMapObject);
        }
    }
}

void MapObject::UpdateAfterContent()
{
    if (Disposed || UserMapObject == nullptr) {
        return;
    }
    SetIsRotated(UserMapObject->IsRotated);
    AbstractAnimationController* controller = AnimationController.Get();
    // During construction the default state is not played; the build timer feeds the controller
    // its progress instead.
    if (!UserMapObject->IsUnderConstruction() && controller != nullptr) {
        const bool enabled = controller->Enabled();
        // SetDefaultAnimation throws for a model without a level. Caught here, the failure costs
        // the animation only, and the panels and components below are still set up.
        try {
            SetDefaultAnimation();
        } catch (const std::exception& exception) {
            GameLogger::error(std::string("UpdateAfterContent: ") + exception.what());
        }
        // Puts back the enabled flag read before, so choosing a state does not switch on a
        // controller that was off.
        controller->SetEnabled(enabled);
    }
    SetupPanels();
    MapObjectBuildAlarms::Refresh(*this);
    for (auto* component : GetAllMapComponents()) {
        component->UpdateAfterContent();
    }
}

int MapObject::GetNeedAnimationState(int levelId, const std::function<bool(const std::string&)>& hasState)
{
    // For level 3 this tries st_2, st_1 and st_0; a controller with only st_0 and st_1 gives 1. A
    // level id of zero or less skips the loop and gives -1.
    for (int number = levelId - 1; number >= 0; --number) {
        if (hasState("st_" + std::to_string(number))) {
            return number;
        }
    }
    return -1;
}

// Needs UserMapObject to be set, which UpdateAfterContent checks before calling.
void MapObject::SetDefaultAnimation()
{
    const ::Entity* entity = UserMapObject->Entity.get();
    // The entity's levels are written to the log before the throw, to show which level ids the
    // model could have had.
    if (UserMapObject->Level == nullptr) {
        std::string track = "Level null in object " + (entity != nullptr ? entity->ClassName : "") + ":"
            + std::to_string(UserMapObject->Id) + ".\nEntity level track:";
        if (entity != nullptr && entity->Levels) {
            for (const auto& [id, level] : *entity->Levels) {
                track += "\nLevel ID: " + std::to_string(id) + ". Level info: "
                    + (level != nullptr ? "[Id:" + std::to_string(level->Id) + ", MaxSlots:" + std::to_string(level->MaxSlots) + "]"
                                        : std::string("null"));
            }
        }
        GameLogger::warning(track);
        throw std::runtime_error("Level null in MapObject");
    }
    const int number = GetNeedAnimationState(UserMapObject->Level->Id);
    if (number >= 0) {
        // The controller needs no check: without one the search returns -1 and this line is not
        // reached.
        AnimationController.Get()->Play("st_" + std::to_string(number), true);
    }
}

int MapObject::GetNeedAnimationState(int levelId) const
{
    AbstractAnimationController* controller = AnimationController.Get();
    if (controller == nullptr) {
        return -1;
    }
    return GetNeedAnimationState(levelId, [controller](const std::string& name) { return controller->HasAnimation(name); });
}

void MapObject::OnSelect()
{
    engine::GameObject* content = Content();
    if (content == nullptr) {
        return;
    }
    // A second tap ends the bounce in progress, so two sequences do not write the same scale.
    selectTween.Kill();
    engine::Transform& transform = content->GetTransform();
    auto step = [&transform](engine::Vector3 target) {
        return engine::Tween::To([&transform] { return transform.LocalScale(); },
            [&transform](engine::Vector3 value) { transform.SetLocalScale(value); }, target, BounceStep);
    };
    // The targets come from the base scale and not the current one, so rapid taps cannot make the
    // object drift larger or smaller.
    const engine::Vector3 base = BaseScale();
    engine::Handle<MapObject> self(this);
    // From a base of 1 the art goes to 0.95 by 1.01, then 1.05 by 0.9, then 0.95 by 1.01, and the
    // last step returns it exactly to its base.
    selectTween = engine::Sequence::Create()
                      .Append(step(Scaled(base, 0.95f, 1.01f)))
                      .Append(step(Scaled(base, 1.05f, 0.9f)))
                      .Append(step(Scaled(base, 0.95f, 1.01f)))
                      .Append(step(base))
                      .OnComplete([self] {
                          if (MapObject* object = self.Get()) {
                              object->selectTween = {};
                          }
                      });
    selectTween.Play();
}

void MapObject::PlaySoundConstruction()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundNewBuilding();
    }
}

void MapObject::PlaySoundOnClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBuildingsClick();
    }
}

bool MapObject::SpeedUpBuild()
{
    if (UserMapObject == nullptr || !UserMapObject->SpeedUpBuild()) {
        return false;
    }
    PlaySoundConstruction();
    engine::GameObject* old = Content();
    AbstractAnimationController* controller = AnimationController.Get();
    // Without old art, a controller or a "collect" animation there is nothing to play out, so the
    // content is updated at once.
    if (old == nullptr || controller == nullptr || !controller->HasAnimation("collect")) {
        UpdateContent();
        return true;
    }
    // The old art plays its collect beside the object while the new art loads.
    AnimationController = {};
    // The base method is called on purpose of detaching only: MapObject's own version would also
    // enable the placeholder and run UpdateState.
    IsoObject::SetContent(nullptr);
    // Without this, an unchanged path would look already loaded and CreateContent would not fetch
    // it again.
    currentContentAssetName.clear();
    engine::Handle<MapObject> self(this);
    engine::Handle<engine::GameObject> oldHandle(old);
    // The old art is no longer the object's content, so it is destroyed here, whether the
    // animation finished or failed. Only then does this method ask for the new content.
    controller->Play("collect").Finally([self, oldHandle] {
        if (oldHandle) {
            engine::Object::Destroy(oldHandle.Get());
        }
        if (MapObject* object = self.Get()) {
            object->UpdateContent();
        }
    });
    return true;
}

void MapObject::ToStore()
{
    if (UserMapObject == nullptr || UserMapObject->Entity == nullptr || !UserMapObject->Entity->Storable
        || UserMapObject->UserMap == nullptr) {
        return;
    }
    // The view leaves its container first, then the model is handed to the user map's store.
    if (IsoObjectContainer* container = IsoObject::Container()) {
        container->RemoveChild(*this);
    }
    UserMapObject->UserMap->ToStore(*UserMapObject);
}

// Without a gate component updates are allowed.
bool MapObject::CanUpdateContent() const
{
    const auto* gate = GetMapComponent<AllowUpdateContentComponent>();
    return gate == nullptr || gate->Allow();
}

void MapObject::OnDestroy()
{
    try {
        IsoObject::OnDestroy();
        _mapComponents.DestroyAll();
        // Rejecting ends the chains that still wait for content, such as the new skin's camera
        // flight, whose Catch absorbs it.
        for (engine::Promise<void>* promise : {&LoadContentPromise, &ReloadContentPromise}) {
            if (promise->IsPending()) {
                promise->Reject();
            }
        }
        // Both would otherwise go on running after the object has gone.
        selectTween.Kill();
        buildObservableTimer.Dispose();
    } catch (...) {
        // The object goes whatever its parts say.
    }
}
