#pragma once
// The work timer over an estate map object: shows the time left of its work
// and a tap on it runs the owner's action (the speed-up). The estate bubble
// component creates, updates and closes it.

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Text;
} // namespace engine

class BasicButton;
class MapObject;

class EstateTimerBubble : public engine::Component {
public:
    static constexpr const char* ASSET = "Estate/EstateTimerBubble";

    engine::Handle<engine::Text> textTimer;
    engine::Handle<BasicButton> button;

    // Made from ASSET under the object's parent, at its position; none when the asset is missing.
    static engine::Promise<EstateTimerBubble*> Of(MapObject& mapObject, std::function<void()> onClick);
    // The time of day of `seconds` as "hh:mm:ss": whole days are not shown.
    static std::string FormatTimeLeft(std::int64_t seconds);

    void Init(std::function<void()> onClick);
    std::int64_t TimeLeft() const { return _timeLeft; }
    void SetTimeLeft(std::int64_t seconds);
    // What a tap on the bubble does.
    void Click();
    void Close();

protected:
    void OnDestroy() override;

private:
    std::function<void()> _onClick;
    engine::Disposable _tapSub;
    std::int64_t _timeLeft = 0;
};
