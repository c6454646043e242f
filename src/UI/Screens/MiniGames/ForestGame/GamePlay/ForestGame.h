#pragma once
// The root of a forest board inside its host window: the game view set with
// the layout, the game's data and the host, and the controller made when the
// board draws.

#include "engine/core/Promise.h"
#include "engine/scene/Component.h"

#include <memory>

class ForestGameController;
class ForestGameView;
class IForestGameData;
class IForestGameWindow;

class ForestGame : public engine::Component {
public:
    ForestGame();
    ~ForestGame() override;

    ForestGameView* View = nullptr;
    IForestGameData* CurrentForest = nullptr;
    std::unique_ptr<ForestGameController> Controller;
    IForestGameWindow* Win = nullptr;

    engine::Promise<void> Init(IForestGameWindow* win, IForestGameData* data);
    virtual engine::Promise<void> Draw();
    void OnBookmarkChange();
    bool IsShow() const;

protected:
    // The controller a new drawing of the board gets.
    virtual std::unique_ptr<ForestGameController> CreateController();
    void OnDestroy() override;
};
