#pragma once
// A scene object that hosts the shared utilities' routines until the game
// takes over as their host.

#include "engine/core/RoutineRunner.h"
#include "engine/scene/Component.h"

class DeveloperCanvas : public engine::Component {
protected:
    void Awake() override;
    // A host that is gone must not stay registered.
    void OnDestroy() override;

private:
    engine::RoutineRunner _routines;
};
