#pragma once
// One of the player's own tasks of the current race in the tasks tab's
// protocol row: its icon, name, award and one mark for its state.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class ActiveRacingTask;
class BasicButton;

class RacingProtocolItemView : public engine::Component {
public:
    engine::Handle<engine::Text> nomenclature;
    engine::Handle<engine::Text> desc;
    engine::Handle<engine::Text> award;
    engine::Handle<engine::GameObject> failed;
    engine::Handle<engine::GameObject> removed;
    engine::Handle<engine::GameObject> succes;
    engine::Handle<engine::GameObject> work;
    engine::Handle<engine::GameObject> icon;
    engine::Handle<BasicButton> button;
    std::shared_ptr<ActiveRacingTask> Task;

    static RacingProtocolItemView* On(engine::GameObject* node);

    void Init(std::shared_ptr<ActiveRacingTask> task);
};
