#pragma once
// One wagon row: its boxes left to right, the count of filled boxes and the
// back that turns to finished once every box is filled.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class TrainOrderView;
class TrainOrdersScreen;
class UserTrainGroup;

class TrainOrderGroupView : public engine::Component {
public:
    // Rows below the middle of the train open the info panel above their box.
    void Init(std::shared_ptr<UserTrainGroup> group, TrainOrdersScreen* screen, int row);
    void Refresh();
    // A wagon is shown and the train stands at the station.
    bool IsActive() const;

    // Set on the template.
    std::vector<engine::Handle<TrainOrderView>> wagons;
    engine::Handle<engine::Text> finishedCountText;
    engine::Handle<engine::GameObject> backFinished;
    engine::Handle<engine::GameObject> backNotFinished;

    std::shared_ptr<UserTrainGroup> Group;
    TrainOrdersScreen* Screen = nullptr;

protected:
    void Awake() override;
    void Update() override;
};
