#pragma once
// The training base's scene for newly owned animal clothes, once per entry of
// UserRacingAnimals::GetNeedAnimalUpgraderBonusTutorInfo: it selects the
// animal and sport, shows the animal without the new clothes, lets the new
// pictures appear, grow and fly onto it, cross-fades to the animal wearing
// them, flies their bonuses to the total and counts the total up. The input
// is locked throughout; a failing step skips the rest, and the entries that
// did not run stay unstored, so they play at the next opening.

#include "engine/core/Promise.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class RectTransform;
} // namespace engine
class TrainingBaseClothes;
class TrainingBaseWindow;
struct RacingAnimalTutorClothes;

class TrainingBaseTutorBonus : public engine::Component {
public:
    static constexpr const char* BONUS_TUTOR_LOCK_KEY = "TrainingBaseTutorBonus";
    static constexpr float TUTOR_DELAY = 1.2f;
    static constexpr float SHIRT_APPEAR_TIME = 0.5f;
    static constexpr float SHIRT_SCALE_TIME = 0.5f;
    static constexpr float SHIRT_DROP_TIME = 1.6f;
    static constexpr float FADE_TIME = 1.0f;
    static constexpr float BONUS_UPDATING_TIME = 0.8f;

    // Where a clothes picture and a bonus text fly, by slot (the last for any higher slot).
    static constexpr std::array<engine::Vector3, 4> ShirtDeltas{
        {{200, -100, 0}, {200, 100, 0}, {-200, -100, 0}, {-200, 100, 0}}};
    static constexpr std::array<engine::Vector3, 4> BonusDeltas{{{420, 108, 0}, {420, 224, 0}, {32, 108, 0}, {32, 224, 0}}};
    static engine::Vector3 ShirtDelta(int slot);
    static engine::Vector3 BonusDelta(int slot);

    engine::Handle<TrainingBaseWindow> trainingBaseWindow;
    engine::Handle<engine::RectTransform> trainingAnimalAnimRectTransform;
    engine::Handle<TrainingBaseClothes> trainingBaseClothes;

    // Resolved once the whole scene has ended, also after a failing step.
    engine::Promise<void> Init();

    void SetTutorParametres(const RacingAnimalTutorClothes& entry);
    void ShowBookmark();
    engine::Promise<void> PreloadAnim();
    engine::Promise<void> StartShirtAnim();
    engine::Promise<void> StartAnimalAnim();
    // Stores every owned slot of the animal and sport as presented.
    void EndStepTutor();
    void CreateTempAnimalContainer();
    engine::Promise<void> LoadAnimal(engine::RectTransform& rectTransform, std::function<void()> onLoad);
    engine::Promise<void> UnloadAnim();
    void EndOfTutor();

    engine::Handle<engine::RectTransform> _tempTrainingAnimalAnimRectTransform;
    std::string _currentTutorKey;
    int _currentAnimalId = 0;
    int _currentSportId = 0;
    std::vector<int> _currentTutorItems;
    std::vector<int> _currentTutorItemsIds;
    std::vector<engine::Handle<engine::Image>> _clothesImages;
    std::vector<engine::Handle<engine::RectTransform>> _bonusTransforms;

protected:
    void OnDestroy() override;

private:
    // The lock and the promise of one run, shared with the steps still under way.
    struct Run {
        bool Locked = false;
        engine::Promise<void> Done;
    };
    static void Finish(Run& run);

    std::shared_ptr<Run> _run;
};
