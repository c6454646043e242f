#pragma once
// The estate postman's walk: to and fro between his two cells with a random
// pause before each leg, while his postman time has come and the game has
// finished loading. A stopped leg ends the walk until the next GoToPoint.

#include "IsoEngine/IsoCell.h"
#include "IsoEngine/IsoRandomMovableLogic.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"

#include <array>
#include <optional>

class IsoObject;
class MapObjectEstatePostman;

class EstatePostmanMovableLogic : public IsoRandomMovableLogic {
public:
    static constexpr float WAIT_BEFORE_MOVE_MIN = 1.5f;
    static constexpr float WAIT_BEFORE_MOVE_MAX = 10.0f;
    static constexpr float LOAD_POLL_SECONDS = 0.5f;
    static constexpr std::array<IsoCell, 2> WAY_POINTS{IsoCell{27, 65}, IsoCell{24, 65}};

    EstatePostmanMovableLogic(float speed, bool diagonal, MapObjectEstatePostman& postman);
    ~EstatePostmanMovableLogic() override;

    // Starts (or continues) the walk after a random pause.
    void GoToPoint();
    // Cancels the pause and stops the current leg.
    void StopMove();
    // Resolved once the game has finished loading.
    engine::Promise<void> WaitForLoad();
    static bool CanMove(const IsoObject& object, IsoCell from, IsoCell to, bool diagonal);
    // The leg the next pause leads to.
    IsoCell NextWayPoint() const { return WAY_POINTS[_currentWayPointIndex]; }

    void SetFlip(bool flip) override;
    void SetMove(bool move) override;

private:
    void WalkToWayPoint();
    void PlayLooped(const char* animation) const;

    MapObjectEstatePostman& _postman;
    std::size_t _currentWayPointIndex = 0;
    engine::Disposable _waitBeforeMoveSubscribe;
    std::optional<engine::Promise<void>> _waiter;
    engine::Disposable timer;
};
