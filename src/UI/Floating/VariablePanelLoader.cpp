/*
 * Builds, binds, re-shows and closes the host's panel. Open decides between reusing the current
 * panel through Reshow and making a new one through Build, which first closes everything. Both
 * bind the panel in InitPanel and then raise PanelOpenEvent. The handles to the instance, panel
 * and last object, with the last type, are the shared state that this decision reads, so Build and
 * CloseAll must keep them in step.
 */
#include "UI/Floating/VariablePanelLoader.h"

#include "Core/Locker.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/MapObject.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/Floating/FloatingCanvas.h"
#include "UI/Floating/PanelTemplates.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Panels/Interfaces.h"
#include "UI/Utils/ObservableUtils.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <exception>
#include <string>
#include <vector>

namespace {

// The panel and its direct parts: a block such as a production view's offer
// strip hangs outside the panel's own rectangle, and a press on it is no miss.
std::vector<engine::RectTransform*> OwnRects(engine::GameObject& panel)
{
    // Goes one level deep: the rectangles of grandchildren are not in the list.
    std::vector<engine::RectTransform*> rects{panel.GetComponent<engine::RectTransform>()};
    for (engine::GameObject* child : panel.Children()) {
        if (auto* rect = child->GetComponent<engine::RectTransform>()) {
            rects.push_back(rect);
        }
    }
    return rects;
}

} // namespace

void VariablePanelLoader::ClosePanel(UiPanelBase* p)
{
    if (p == nullptr) {
        return;
    }
    // The panel is closed before the event, so listeners hear of a close that has already been
    // requested.
    p->Close();
    PanelClosedEvent.Invoke(p);
}

void VariablePanelLoader::CloseThroughHost(UiPanelBase& p)
{
    if (auto* host = p.GetComponentInParent<VariablePanelLoader>(true)) {
        host->ClosePanel(&p);
    } else {
        p.Close();
    }
}

void VariablePanelLoader::CloseAll()
{
    // The watch belongs to the panel that is about to go; ending it first keeps a later press from
    // closing whatever is shown next.
    _touchWatch.Dispose();
    // Panels are closed through ClosePanel before their objects are destroyed, so PanelClosedEvent
    // still carries a panel that listeners can read.
    for (UiPanelBase* shown : GetComponentsInChildren<UiPanelBase>(true)) {
        ClosePanel(shown);
    }
    if (engine::GameObject* made = instance.Get()) {
        engine::Object::Destroy(made);
    }
    for (engine::GameObject* child : GetGameObject().Children()) {
        engine::Object::Destroy(child);
    }
    // With these cleared, the next Open cannot take the sameOne path and has to build.
    instance = {};
    lastObj = {};
    lastType.reset();
}

void VariablePanelLoader::CloseHintOrAll()
{
    HintBuilder* hints = HintBuilder::Current();
    UiPanelBase* current = panel.Get();
    // The hint alone is hidden when one is showing and the current panel asks to stay, or when
    // there is no current panel. In the other cases everything closes.
    if (hints == nullptr || !hints->HasHint() || (current != nullptr && !current->DontHideIfHasHint())) {
        CloseAll();
        return;
    }
    hints->HideHint();
}

bool VariablePanelLoader::HasOppenedPanels() const
{
    for (UiPanelBase* shown : GetComponentsInChildren<UiPanelBase>(true)) {
        // A panel that is still closing does not count as open.
        if (!shown->IsClosing()) {
            return true;
        }
    }
    return false;
}

// Rebinds the panel already held; it builds nothing and leaves lastObj and lastType as they are.
void VariablePanelLoader::Show(MapObject* obj) { Reshow(obj, std::nullopt); }

void VariablePanelLoader::ShowOnPage(MapObject* obj, int currentPage) { Reshow(obj, currentPage); }

void VariablePanelLoader::Hide()
{
    // Hides the canvas but closes nothing, so Show can bring the same panel back.
    if (::FloatingCanvas* canvas = FloatingCanvas()) {
        canvas->SetIsActive(false);
        canvas->GetGameObject().SetActive(false);
    }
}

FloatingCanvas* VariablePanelLoader::FloatingCanvas()
{
    // Looked up on first use and kept; the search runs again if the handle has become empty.
    if (!floatingCanvas) {
        floatingCanvas = GetComponentInParent<::FloatingCanvas>(true);
    }
    return floatingCanvas.Get();
}

void VariablePanelLoader::SetFloatingCanvas(::FloatingCanvas* canv)
{
    // The first canvas wins: a later one is ignored while the held one is alive.
    if (!floatingCanvas && canv != nullptr) {
        floatingCanvas = canv;
    }
}

void VariablePanelLoader::SetManager(FloatingPanelsManager* manager) { _manager = manager; }

void VariablePanelLoader::OnDestroy() { _touchWatch.Dispose(); }

UiPanelBase* VariablePanelLoader::Open(
    PanelType type, MapObject* obj, bool closeOnTouchMiss, std::optional<int> page, const IsPanel& isT)
{
    if (obj == nullptr) {
        return nullptr;
    }
    FloatingCanvas();
    UiPanelBase* current = panel.Get();
    const bool sameOne = current != nullptr && instance && lastType == type && lastObj.Get() == obj;
    // Reuse leaves the touch watch untouched. A request without a page that wants closing on a
    // touch elsewhere therefore rebuilds even the same panel, while a request with a page reuses
    // it.
    if (sameOne && (page.has_value() || !closeOnTouchMiss)) {
        if (!isT(*current)) {
            return nullptr;
        }
        current->MoveToObject();
        Reshow(obj, page);
        return current;
    }
    return Build(type, *obj, closeOnTouchMiss, page, isT);
}

UiPanelBase* VariablePanelLoader::Build(
    PanelType type, MapObject& obj, bool closeOnTouchMiss, std::optional<int> page, const IsPanel& isT)
{
    PlaceCanvasAt(obj);
    // Clears lastType and lastObj, so it has to run before they are set for the new panel. The
    // canvas has already moved by then, even if no template is found.
    CloseAll();
    std::optional<engine::Template> source = TemplateOf(type);
    if (!source) {
        panel = {};
        return nullptr;
    }
    engine::GameObject& made = source->Instantiate(&GetGameObject());
    made.GetTransform().SetLocalPosition({});
    instance = &made;
    lastType = type;
    lastObj = &obj;
    if (auto* rect = made.GetComponent<engine::RectTransform>(); rect != nullptr && closeOnTouchMiss) {
        // No miss is a press the input locker swallows (the panel's own
        // count-down after an advert locks input) or one on the window the
        // panel hides under: the panel stays to show its count-down.
        _touchWatch = ObservableUtils::DoWhenMouseDownOutsideOfRectOrNotOverUI(
            OwnRects(made), rect, engine::Camera::Main(), [this, shown = engine::Handle<engine::GameObject>(&made)] {
                // Checked at the moment of the press, not when the watch is made, because the lock
                // and the visibility can change while the panel is open.
                const bool locked = Game::Locker != nullptr && Game::Locker->IsLocked();
                if (!locked && shown && shown->ActiveInHierarchy()) {
                    CloseHintOrAll();
                }
            });
    }
    UiPanelBase* found = nullptr;
    // The first component that passes isT becomes the panel; the instance may carry several.
    for (UiPanelBase* candidate : made.GetComponents<UiPanelBase>()) {
        if (isT(*candidate)) {
            found = candidate;
            break;
        }
    }
    // Set before InitPanel, which works on this handle and does nothing when it is empty.
    panel = found;
    if (found == nullptr) {
        return nullptr;
    }
    try {
        InitPanel(&obj, page);
    } catch (const std::exception& error) {
        // A panel whose Init throws is logged and removed, and the caller gets null as for a
        // missing template. PanelOpenEvent is not raised for it.
        GameLogger::error(std::string("[VariablePanelLoader] ") + error.what());
        CloseAll();
        panel = {};
        return nullptr;
    }
    found->MoveToObject();
    PanelOpenEvent.Invoke(found);
    return found;
}

void VariablePanelLoader::PlaceCanvasAt(MapObject& obj)
{
    ::FloatingCanvas* canvas = FloatingCanvas();
    if (canvas == nullptr) {
        return;
    }
    canvas->SetParent(&obj.GetGameObject());
    canvas->GetTransform().SetRotation(0.0f);
    canvas->TargetCollider2D = obj.GetGameObject().GetComponent<engine::Collider2D>();
    canvas->SetupFloating2(obj.GetGameObject(), 0.5f, 0.0f);
    canvas->Init();
}

void VariablePanelLoader::Reshow(MapObject* obj, std::optional<int> page)
{
    if (::FloatingCanvas* canvas = FloatingCanvas()) {
        canvas->GetTransform().SetRotation(0.0f);
        canvas->SetIsActive(true);
        canvas->GetGameObject().SetActive(true);
    }
    InitPanel(obj, page);
    PanelOpenEvent.Invoke(panel.Get());
}

void VariablePanelLoader::InitPanel(MapObject* obj, std::optional<int> page)
{
    UiPanelBase* current = panel.Get();
    if (current == nullptr) {
        return;
    }
    auto* paged = dynamic_cast<Interfaces::IInitableOnPagePanel*>(current);
    // The page is dropped without notice when the panel has no paged Init; it is then bound in the
    // plain way.
    if (page && paged != nullptr) {
        paged->Init(obj, *page);
    } else {
        current->Init(obj);
    }
}

std::optional<engine::Template> VariablePanelLoader::TemplateOf(PanelType type)
{
    // Templates set beforehand win over files. A loaded one is stored for later openings, but a
    // failed load is not, so the next request tries again.
    if (const auto known = panelsDictionary.find(type); known != panelsDictionary.end()) {
        return known->second;
    }
    std::optional<engine::Template> loaded = PanelTemplates::Load(PanelTemplates::PathOf(type));
    if (loaded) {
        panelsDictionary.emplace(type, *loaded);
    }
    return loaded;
}
