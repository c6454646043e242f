#include "UI/Floating/Estate/EstateTimerBubble.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Map/MapObject.h"
#include "UI/ControlElements/BasicButton.h"
#include "Utils/TextFormatting.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <utility>

engine::Promise<EstateTimerBubble*> EstateTimerBubble::Of(MapObject& mapObject, std::function<void()> onClick)
{
    return AssetsManager::Create()
        .Create(ASSET, mapObject.GetGameObject().Parent())
        .Then([onClick = std::move(onClick)](const engine::Handle<engine::GameObject>& made) mutable -> EstateTimerBubble* {
            if (!made.IsAlive()) {
                return nullptr;
            }
            auto* bubble = made->GetComponent<EstateTimerBubble>();
            if (bubble == nullptr) {
                bubble = &made->AddComponent<EstateTimerBubble>();
            }
            bubble->_onClick = std::move(onClick);
            if (BasicButton* button = made->GetComponentInChildren<BasicButton>(true)) {
                bubble->_tapSub = button->onClick().Subscribe([bubble](const engine::Unit&) { bubble->Click(); });
            }
            return bubble;
        });
}

void EstateTimerBubble::SetTimeLeft(std::int64_t seconds)
{
    _timeLeft = seconds;
    if (engine::GameObject* timer = GetGameObject().Find("timer")) {
        if (auto* text = timer->GetComponent<engine::Text>()) {
            text->SetText(TextFormatting::GetNumericTime(seconds));
        }
    }
}

void EstateTimerBubble::Click()
{
    if (_onClick) {
        _onClick();
    }
}

void EstateTimerBubble::Close() { engine::Object::Destroy(&GetGameObject()); }

void EstateTimerBubble::OnDestroy()
{
    _tapSub.Dispose();
}
