#pragma once
// The build timer over an estate bubble while a new level is set up; a tap on
// it runs the owner's action (the speed-up). Least form: it keeps the time
// left and shows it in its "timer" text when the template has one.

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>

class MapObject;

class EstateTimerBubble : public engine::Component {
public:
    static constexpr const char* ASSET = "Estate/EstateTimerBubble";

    // Made from ASSET under the object's parent; none when the asset is missing.
    static engine::Promise<EstateTimerBubble*> Of(MapObject& mapObject, std::function<void()> onClick);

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
