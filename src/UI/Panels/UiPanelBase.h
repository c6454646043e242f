#pragma once
// The base of every world-space panel that floats over a map object: it binds
// the panel to the object, keeps it upright and inside the visible part of the
// map whenever the object, the camera or the floating canvas changes, plays an
// optional scale-in, offers a default action (a tap on the object) and closes
// by destroying its scene object. Every subscription it makes is kept as a
// handle and ended when the panel goes, whatever else is gone by then.

#include "Network/Logs/IServerLogsClip.h"
#include "Network/Logs/ServerLogsParams.h"
#include "UI/Panels/Interfaces.h"

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class FloatingCanvas;
class MapObject;

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
} // namespace engine

class UiPanelBase : public engine::Component, public Interfaces::IMapObjectPanel, public IServerLogsClip {
public:
    // A panel destroyed before it woke never ran OnDestroy: its subscriptions end here too.
    ~UiPanelBase() override;
    static constexpr float CANVAS_WIDTH = 1920.0f;
    static constexpr float CANVAS_HEIGHT = 1080.0f;

    engine::Event<> mapObjectInit;
    engine::Event<> onClose;

    ::MapObject* MapObject() const { return _mapObject.Get(); }
    engine::CanvasGroup* ScalingCanvas() const { return _scalingCanvas.Get(); }
    bool ScalingOnStart() const { return _scalingOnStart; }
    bool IsClosing() const { return _isClosing; }
    void SetFitIntoViewport(bool fit) { _fitIntoViewport = fit; }
    const std::shared_ptr<ServerLogsParams::Map>& AdditionalLogParams() const { return _additionalLogParams; }

    // The carrying canvas, found among the parents on first need.
    FloatingCanvas* GetFloatingCanvas() final;
    void SetFloatingCanvas(FloatingCanvas* canv);
    const std::function<void()>& CallbackAction() const final { return _callbackAction; }
    void SetCallbackAction(std::function<void()> action) final { _callbackAction = std::move(action); }

    engine::GameObject& Init(::MapObject* obj) override { return Init(obj, false); }
    virtual engine::GameObject& Init(::MapObject* obj, bool needScalingOnStart);
    // Centres the camera of the object's map on it.
    virtual void MoveToObject();
    virtual void SetParent(::MapObject* obj);
    void UpdatePanel() override {}
    virtual bool DontHideIfHasHint() const { return true; }
    virtual void Close();
    void FitIntoViewport();

    std::string ClassName() const final;
    std::optional<ServerLogsParams> LogParams() const override;
    std::weak_ptr<const void> LifeToken() const final { return engine::Object::LifeToken(); }
    bool NeedServerLogs() const { return true; }
    // The first dictionary given is kept and later ones are merged into it.
    virtual void SetAdditionalLogParams(const std::shared_ptr<ServerLogsParams::Map>& obj);

    // Green for actions the player can take now, white otherwise.
    static void SetGreenColor(engine::Image* image, bool greenOn = true);

protected:
    void Awake() final;
    void Start() final;
    void OnDestroy() override;
    virtual void OnAwake() {}
    virtual void OnStart() {}
    // Keeps the panel upright, then refits it.
    virtual void OnUpdate();

    engine::Handle<FloatingCanvas> _floatingCanvas;

private:
    void PinSizeOnStoryIsland();
    void ScaleIn();
    void SubscribeCanvasScale(FloatingCanvas& canvas);

    bool _fitIntoViewport = true;
    engine::Handle<::MapObject> _mapObject;
    engine::RectTransform* _rectTransform = nullptr;
    engine::Handle<engine::CanvasGroup> _scalingCanvas;
    bool _scalingOnStart = false;
    std::function<void()> _callbackAction;
    bool _isClosing = false;
    std::shared_ptr<ServerLogsParams::Map> _additionalLogParams;
    engine::Disposable _positionSubscription;
    engine::Disposable _viewPortSubscription;
    engine::Disposable _canvasScaleSubscription;
};
