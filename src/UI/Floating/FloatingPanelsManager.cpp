/*
 * Puts panels on map objects in two ways. Some are instantiated under the object itself, from a
 * template loaded by name through a promise or by type through a cache; both routes meet in
 * SpawnPanelInner, which initialises the panel and leaves its placing to the next frame. Panels
 * opened by PanelType share one host instead, made on first use and kept in
 * _variablePanelInstance; they open through OpenVariablePanel, and the host's open and close
 * events are passed on. Deferred steps hold handles, as an object may be gone when they run.
 */
#include "UI/Floating/FloatingPanelsManager.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"
#include "Map/MapObject.h"
#include "Map/MapObjectBuildAlarms.h"
#include "Map/MapObjects/MapObjectFruitTree.h"
#include "Map/MapObjects/MapObjectProductionAbstract.h"
#include "UI/Floating/FloatingCanvas.h"
#include "UI/Floating/MapProcessPanel.h"
#include "UI/Floating/MapProgressPanelExtensions.h"
#include "UI/Floating/PanelTemplates.h"
#include "UI/Panels/UiPanelBase.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserData.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <stdexcept>

namespace {

constexpr std::string_view HOST_PATH = "Panels/VariablePanelHost";
// Above every bubble's canvas (the highest, a party guest's, is 201): the one
// panel the player works in is drawn over the bubbles of the objects around
// it and takes the presses that fall on it. Floating texts are on a higher layer.
constexpr int HOST_SORTING_ORDER = 300;

std::exception_ptr SpawnError(const std::string& why)
{
    return std::make_exception_ptr(std::runtime_error("[FloatingPanelsManager] " + why));
}

// An object counts as gone once its handle is empty or, while it still exists, once it is marked
// disposed.
bool IsGone(const engine::Handle<MapObject>& obj) { return !obj || obj->Disposed; }

} // namespace

engine::Promise<FloatingPanelsManager::Panel> FloatingPanelsManager::SpawnPersPanel(MapObject& obj)
{
    // With no user loaded the choice falls to PERS.
    const bool newPanels = Game::User != nullptr && Game::User->NewPersPanels;
    return _spawn(obj, newPanels ? NEW_PERS : PERS);
}

engine::Promise<FloatingPanelsManager::Panel> FloatingPanelsManager::_spawn(MapObject& obj, std::string_view name)
{
    engine::Handle<MapObject> owner(&obj);
    // The object is looked up again when the panel arrives; the panel is handed on to the caller
    // even if the object is gone and cannot list it.
    return SpawnPanelByNameAsync(obj, name).Then([owner](const Panel& panel) {
        if (MapObject* alive = owner.Get()) {
            alive->UiPanels.push_back(panel);
        }
        return panel;
    });
}

engine::Promise<FloatingPanelsManager::Panel> FloatingPanelsManager::SpawnPanelByNameAsync(MapObject& obj,
    std::string_view name, std::optional<float> heightPercent, std::optional<float> widthPercentFromCenter)
{
    const std::string path = std::string(PanelTemplates::PANELS) + std::string(name);
    AssetsLoader* loader = AssetsManager::Create().Loader.get();
    if (loader == nullptr) {
        return engine::Promise<Panel>::Rejected(SpawnError("No asset loader for " + path));
    }
    PanelTemplates::Load(path);
    // The load may finish after the manager or the object has been destroyed, so the callback
    // holds handles and not raw pointers.
    engine::Handle<FloatingPanelsManager> self(this);
    engine::Handle<MapObject> owner(&obj);
    // The callbacks settle copies of this promise, so the code relies on copies sharing one state
    // with the promise returned.
    engine::Promise<Panel> spawned;
    loader->LoadAndCache<engine::Template>(path).Done(
        [self, owner, path, heightPercent, widthPercentFromCenter, spawned](
            const AssetsLoader::Loaded<engine::Template>& source) mutable {
            // The manager is tested before it is used below, and the early returns reject the
            // promise first, so the caller is not left waiting.
            if (!source || !self) {
                spawned.Reject(SpawnError("No panel template " + path));
                return;
            }
            if (IsGone(owner)) {
                spawned.Reject(SpawnError("The map object went before " + path + " came"));
                return;
            }
            UiPanelBase* panel = self->SpawnPanelInner(*source, *owner, heightPercent, widthPercentFromCenter);
            if (panel == nullptr) {
                spawned.Reject(SpawnError("The template " + path + " carries no panel"));
                return;
            }
            // The panel has been through Init by now, but its placing follows in the next frame.
            spawned.Resolve(Panel(panel));
        },
        [spawned](const std::exception_ptr& error) mutable { spawned.Reject(error); });
    return spawned;
}

UiPanelBase* FloatingPanelsManager::SpawnConcretePanel(
    MapObject& obj, ConcretePanelType type, std::optional<float> heightPercent, std::optional<float> widthPercentFromCenter)
{
    auto known = concreteUiPanels.find(type);
    if (known == concreteUiPanels.end()) {
        std::optional<engine::Template> loaded = PanelTemplates::Load(PanelTemplates::PathOf(type));
        if (!loaded) {
            // A failed load is not cached, so the next call tries again.
            return nullptr;
        }
        known = concreteUiPanels.emplace(type, *loaded).first;
    }
    return SpawnPanelInner(known->second, obj, heightPercent, widthPercentFromCenter);
}

UiPanelBase* FloatingPanelsManager::SpawnPanelInner(const engine::Template& source, MapObject& obj,
    std::optional<float> heightPercent, std::optional<float> widthPercentFromCenter)
{
    engine::GameObject& instance = source.Instantiate(&obj.GetGameObject());
    auto* panel = instance.GetComponentInChildren<UiPanelBase>(true);
    if (panel == nullptr) {
        // An instance without a panel would stay under the object with nobody holding it.
        engine::Object::Destroy(&instance);
        return nullptr;
    }
    FloatingCanvas::EnsureDrawn(instance);
    panel->Init(&obj);
    PlaceNextFrame(instance, obj, heightPercent, widthPercentFromCenter);
    return panel;
}

void FloatingPanelsManager::PlaceNextFrame(engine::GameObject& instance, MapObject& obj,
    std::optional<float> heightPercent, std::optional<float> widthPercentFromCenter)
{
    engine::Handle<MapObject> owner(&obj);
    engine::Handle<engine::GameObject> made(&instance);
    engine::Handle<AbstractAnimationController> controller(obj.AnimationController);
    // A panel bone wins over the height and width shares, which are then ignored.
    if (controller && controller->HasBone(PANEL_BONE)) {
        engine::Waits::NextFrame().Done([owner, made, controller] {
            if (owner && made && controller) {
                const engine::Vector2 bone = controller->GetBoneLocalPosition(PANEL_BONE);
                made->GetTransform().SetLocalPosition({bone.x, bone.y, 0.0f});
            }
        });
        return;
    }
    // With neither share given the panel stays where its template put it.
    if (!heightPercent && !widthPercentFromCenter) {
        return;
    }
    // One share is enough: a width of 0.2 alone is used with CONCRETE_HEIGHT, and a height alone
    // puts the panel over the collider's centre.
    const float height = heightPercent.value_or(CONCRETE_HEIGHT);
    const float width = widthPercentFromCenter.value_or(0.0f);
    engine::Waits::NextFrame().Done([owner, made, height, width] {
        if (owner && made) {
            FloatingCanvas::SetupTransformOnCollider(made->GetTransform(), owner->GetGameObject(), height, width);
        }
    });
}

UiPanelBase* FloatingPanelsManager::OpenVariablePanel(PanelType type, MapObject& obj, bool closeOnTouchMiss)
{
    SubscribeWindows();
    UiPanelBase* panel = VariablePanelInstance()->OpenPanel<UiPanelBase>(type, &obj, closeOnTouchMiss);
    // Raised without testing the panel, so a null result reaches the listeners too.
    VariablePanelOpenEvent.Invoke(panel);
    return panel;
}

UiPanelBase* FloatingPanelsManager::OpenBuildingBuildNewPanel(MapObject& obj)
{
    UiPanelBase* panel = OpenVariablePanel(PanelType::BuildProcess, obj, true);
    if (panel == nullptr) {
        return nullptr;
    }
    panel->Init(&obj);
    MapObjectBuildAlarms::SetBuildPanelOpen(obj, true);
    engine::Handle<MapObject> owner(&obj);
    // The alarm state set above is undone on close, through a handle since the object may go
    // before the panel does.
    panel->onClose.Add([owner] {
        if (MapObject* alive = owner.Get()) {
            MapObjectBuildAlarms::SetBuildPanelOpen(*alive, false);
        }
    });
    return panel;
}

MapProcessPanel* FloatingPanelsManager::OpenCropsProcessPanel(MapObjectProductionAbstract& field)
{
    // dynamic_cast passes null through, so a panel that did not open and one of another type both
    // give nullptr.
    auto* panel = dynamic_cast<MapProcessPanel*>(OpenVariablePanel(PanelType::Process, field, true));
    return panel != nullptr ? &MapProgressPanelExtensions::SetupForField(*panel, field) : nullptr;
}

MapProcessPanel* FloatingPanelsManager::OpenBuildingBuildPanel(MapObject& obj)
{
    auto* panel = dynamic_cast<MapProcessPanel*>(OpenVariablePanel(PanelType::Process, obj, true));
    return panel != nullptr ? &MapProgressPanelExtensions::SetupForBuilding(*panel, obj) : nullptr;
}

MapProcessPanel* FloatingPanelsManager::OpenFruitTreePanel(MapObjectFruitTree& tree)
{
    auto* panel = dynamic_cast<MapProcessPanel*>(OpenVariablePanel(PanelType::Process, tree, true));
    return panel != nullptr ? &MapProgressPanelExtensions::SetupForFruitTree(*panel, tree) : nullptr;
}

VariablePanelLoader* FloatingPanelsManager::VariablePanelInstance()
{
    // The handle empties when the host is destroyed, and the next call then builds a new one from
    // the kept template.
    if (VariablePanelLoader* host = _variablePanelInstance.Get()) {
        return host;
    }
    if (!hostTemplate) {
        hostTemplate = MakeHostTemplate();
    }
    engine::GameObject& made = hostTemplate->Instantiate();
    if (auto* canvas = made.GetComponent<FloatingCanvas>()) {
        // Init makes the content that carries the loader, so it must run before the search below.
        canvas->Init();
    }
    VariablePanelLoader* host = made.GetComponentInChildren<VariablePanelLoader>(true);
    _variablePanelInstance = host;
    // Subscriptions to an earlier host go before those to the new one are added.
    _hostSubscriptions.Clear();
    if (host != nullptr) {
        host->SetManager(this);
        // Handing the events on lets listeners stay subscribed to the manager while hosts come and
        // go.
        _hostSubscriptions.Add(host->PanelOpenEvent.Subscribe([this](UiPanelBase* panel) { PanelOpenEvent.Invoke(panel); }));
        _hostSubscriptions.Add(
            host->PanelClosedEvent.Subscribe([this](UiPanelBase* panel) { PanelClosedEvent.Invoke(panel); }));
    }
    return host;
}

engine::Disposable FloatingPanelsManager::SubscribeOpened(Handler handler)
{
    return PanelOpenEvent.Subscribe([handler = std::move(handler)](UiPanelBase* panel) { handler(panel); });
}

engine::Disposable FloatingPanelsManager::SubscribeClosed(Handler handler)
{
    return PanelClosedEvent.Subscribe([handler = std::move(handler)](UiPanelBase* panel) { handler(panel); });
}

void FloatingPanelsManager::OnDestroy()
{
    // These callbacks hold a raw pointer to the manager and must not outlive it.
    _windowOpenSubscription.Dispose();
    _hostSubscriptions.Dispose();
}

void FloatingPanelsManager::SubscribeWindows()
{
    if (subscribed) {
        return;
    }
    // The flag is set just after a controller was found, so a call made too early leaves the next
    // opening to try again.
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return;
    }
    subscribed = true;
    _windowOpenSubscription = windows->WindowOpenEvent.Subscribe([this](AbstractWindow*) {
        // The host is looked up when a window opens, so one made after this subscription is closed
        // as well.
        if (VariablePanelLoader* host = _variablePanelInstance.Get()) {
            host->CloseAll();
        }
    });
}

// A world-space canvas floating its content, which holds the host.
engine::Template FloatingPanelsManager::MakeHostTemplate()
{
    return engine::Template(std::string(HOST_PATH), [](engine::GameObject& root) {
        engine::GameObject& canvasNode = engine::GameObject::Create("canvas", &root);
        // Adds the Canvas component that the next line fetches, so it has to come first.
        FloatingCanvas::MakeWorldSpace(canvasNode);
        canvasNode.GetComponent<engine::Canvas>()->SetSortingOrder(HOST_SORTING_ORDER);
        auto& canvas = root.AddComponent<FloatingCanvas>();
        canvas.canvas = &canvasNode;
        // Stored here as a second template; FloatingCanvas::Init makes it under the canvas node.
        canvas.contentTemplate = engine::Template(std::string(HOST_PATH) + "/content", [](engine::GameObject& content) {
            engine::RectTransform::Ensure(content);
            content.AddComponent<VariablePanelLoader>();
        });
    });
}
