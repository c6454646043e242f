#pragma once
// The lock state of the training base: the placeholder bookmark's faint lock
// head with its title and text, and no bubble.

#include "UI/Screens/TrainingBase/TrainingBaseAbstractState.h"

namespace engine {
class GameObject;
} // namespace engine
class TrainingBaseBubble;
class TrainingBaseClothes;

class TrainingBaseStateLock : public TrainingBaseAbstractState {
public:
    static constexpr float LOCK_ALPHA = 0.2f;

    engine::Handle<engine::Text> lockTitleField;
    engine::Handle<engine::Text> lockDescField;
    engine::Handle<TrainingBaseBubble> trainingBaseBubble;
    engine::Handle<engine::Image> animalLockImage;
    engine::Handle<engine::GameObject> bubbleAnimal;
    engine::Handle<TrainingBaseClothes> trainingBaseClothes;

    void Init(TrainingBaseWindow& window) override;
    void UpdateState() override;
    void DisableState() override;
};
