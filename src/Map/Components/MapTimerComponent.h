#pragma once
// Watches the end time of an island's story: once it is reached and the
// story must close by time, every screen closes and the story controller
// times the story out. That happens once per map.

#include "Map/Components/MapAbstractComponent.h"

#include "engine/core/Disposable.h"

class UserStory;

class MapTimerComponent : public MapAbstractComponent {
public:
    static constexpr const char* CLOSE_TAG = "MapTimerComponent";

    // A component dropped without its Destroy must not be called again.
    ~MapTimerComponent() override { _timer.Dispose(); }

    void Create() override;
    void Destroy() override;
    // Once a second.
    void OnTimer();

    bool Disabled() const { return _disabled; }

private:
    ::UserStory* _userStory = nullptr;
    engine::Disposable _timer;
    bool _disabled = false;
};
