/*
 * Creates a timer bubble beside a map object, binds its label and button, and passes taps to the
 * owner's callback. Of is asynchronous: the bubble is positioned, its parts are bound and Init
 * subscribes the tap, all before the promise yields it. The bubble does not count down by itself;
 * SetTimeLeft must be called for each new value.
 */
#include "UI/Floating/Estate/EstateTimerBubble.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Map/MapObject.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Floating/FloatingCanvas.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

#include <cstdio>
#include <utility>

namespace {

// The template's parts by name; a bare template gets a button on its root.
void BindTimerParts(EstateTimerBubble& bubble)
{
    engine::GameObject& root = bubble.GetGameObject();
    // The label may sit inside the button or directly under the root; if neither exists, textTimer
    // is left unset and SetTimeLeft skips the text.
    engine::GameObject* label = root.Find("button/textTimer");
    if (label == nullptr) {
        label = root.Find("textTimer");
    }
    if (label != nullptr) {
        bubble.textTimer = label->GetComponent<engine::Text>();
    }
    engine::GameObject* buttonNode = root.Find("button");
    engine::GameObject& target = buttonNode != nullptr ? *buttonNode : root;
    auto* found = target.GetComponent<BasicButton>();
    bubble.button = found != nullptr ? found : &target.AddComponent<BasicButton>();
}

} // namespace

engine::Promise<EstateTimerBubble*> EstateTimerBubble::Of(MapObject& mapObject, std::function<void()> onClick)
{
    // The map object can be destroyed while the asset loads, so the callback checks a handle
    // instead of using the reference.
    engine::Handle<MapObject> owner(&mapObject);
    // The layout file is registered with the resources the first time a bubble is asked for.
    WindowTemplates::Load(ASSET);
    return AssetsManager::Create()
        .Create(ASSET, mapObject.GetGameObject().Parent())
        .Then([owner, onClick = std::move(onClick)](const engine::Handle<engine::GameObject>& made) mutable -> EstateTimerBubble* {
            if (!made.IsAlive()) {
                return nullptr;
            }
            // Hung under the map, outside every canvas: without its own it would never be drawn or tapped.
            FloatingCanvas::EnsureDrawn(*made.Get());
            if (owner.IsAlive()) {
                made->GetTransform().SetPosition(owner->GetGameObject().GetTransform().Position());
            }
            auto* bubble = made->GetComponent<EstateTimerBubble>();
            if (bubble == nullptr) {
                bubble = &made->AddComponent<EstateTimerBubble>();
            }
            // Binding must come before Init, which subscribes to the button found or added here.
            BindTimerParts(*bubble);
            bubble->Init(std::move(onClick));
            return bubble;
        });
}

std::string EstateTimerBubble::FormatTimeLeft(std::int64_t seconds)
{
    const std::int64_t clamped = seconds < 0 ? 0 : seconds;
    char text[16];
    // For example, 90061 seconds is 25 hours, 1 minute and 1 second, and gives "01:01:01"; -5 is
    // clamped and gives "00:00:00".
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(clamped / 3600 % 24),
        static_cast<int>(clamped / 60 % 60), static_cast<int>(clamped % 60));
    return text;
}

void EstateTimerBubble::Init(std::function<void()> onClick)
{
    _onClick = std::move(onClick);
    // Calling Init again replaces the tap handler instead of adding a second one.
    _tapSub.Dispose();
    if (button) {
        _tapSub = button->onClick().Subscribe([this](const engine::Unit&) { Click(); });
    }
}

void EstateTimerBubble::SetTimeLeft(std::int64_t seconds)
{
    _timeLeft = seconds;
    // Moves the bubble to the end of its parent's children on each update.
    GetGameObject().SetAsLastSibling();
    if (textTimer) {
        textTimer->SetText(FormatTimeLeft(seconds));
    }
}

void EstateTimerBubble::Click()
{
    if (_onClick) {
        _onClick();
    }
}

void EstateTimerBubble::Close() { engine::Object::Destroy(&GetGameObject()); }

void EstateTimerBubble::OnDestroy() { _tapSub.Dispose(); }
