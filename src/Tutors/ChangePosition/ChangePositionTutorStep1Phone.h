#pragma once
// The change-position tutorial's last step: arrows over the chosen building,
// the character beside it thinking aloud, the camera on the character, then
// the wait for the player's answer: starting to move any building ends it with
// "result" true, a tap elsewhere with false; a tap on the building itself
// opens its panel and hides the arrows until the panel closes.

#include "Network/Sockets/AliveGuard.h"
#include "Tutors/StepsTutor/ComplexTutorStep.h"
#include "Tutors/TutorThought.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <vector>

class ChangePositionTutor;
class IsoObject;
class MapObject;

namespace engine {
class GameObject;
} // namespace engine

class ChangePositionTutorStep1Phone : public ComplexTutorStep {
public:
    static constexpr const char* ARROWS_PATH = "map_anim/replace_arrows";
    static constexpr const char* ARROWS_ANIMATION = "grow";
    static constexpr int ARROWS_SORTING_ORDER = 103;
    static constexpr const char* BUBBLE_KEY = "tutor_change_pos_2_phone_text";

    explicit ChangePositionTutorStep1Phone(ChangePositionTutor& tutor);

    engine::Promise<void> Run() override;
    // The arrows' scene element while it is shown or hidden; null before it loads and after.
    engine::GameObject* DownAnim() const { return _downAnim.Get(); }

protected:
    void Dispose() override;

private:
    ChangePositionTutor& Owner() const;
    MapObject* ClosestMapObject();
    engine::Promise<void> ShowAndWait();
    void CreateArrows();
    void OnArrowsCreated(const engine::Handle<engine::GameObject>& created);
    engine::Handle<engine::GameObject> ArrowsStandIn() const;
    // Hidden while the building's panel is open; shown again only while still wanted.
    void ShowArrows(bool shown);
    void RemoveArrows();
    void SetPlayer();
    void ShowBubble();
    void RemoveBubble();
    engine::Promise<void> WaitForStartChangePosition();
    // Ends the wait (once) after the end log with its result.
    void EndWait(bool result);
    void OnTapNoObject();
    void OnObjectUp(IsoObject* object);
    void RemoveWaitListeners();

    TutorThought _thought;
    engine::Handle<MapObject> _closestMapObject;
    bool _needArrows = false;
    engine::Handle<engine::GameObject> _downAnim;
    bool _wasOppenedPanel = false;
    std::vector<engine::Disposable> _waitListeners;
    engine::Promise<void> _answered;
    AliveGuard _alive;
};
