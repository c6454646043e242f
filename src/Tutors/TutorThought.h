#pragma once
// What a feature tutorial keeps of its own pointers on the farm: whether the
// controller's thought bubble it opened is still shown, and its hand. The
// bubble is closed and the character let go only when it is this tutorial's.

#include "Tutors/TutorPersHold.h"

#include "engine/scene/Handle.h"

#include <functional>
#include <string>

class ITutor;
class MapObject;
class TutorHand;

class TutorThought {
public:
    // The controller's thought bubble with the localised `key` over `pers`.
    void Think(MapObject& pers, const std::string& key, std::function<void()> onPress);
    // The same over the current map's character; nothing without one.
    void Think(const std::string& key, std::function<void()> onPress);
    bool IsThinking() const { return _wasBubbleInited; }
    // Closes this tutorial's bubble; false when none was shown.
    bool CloseThought();
    // The player release: this tutorial's bubble closed and the character let go.
    void Release(TutorPersHold::Stay stay = TutorPersHold::Stay::Looped);

    void KeepHand(const engine::Handle<TutorHand>& hand);
    bool HasHand() const { return _hand.IsAlive(); }
    void CloseHand();

    // Asks the controller to drop the tutorial; nothing without a controller.
    static void DisposeTutor(const ITutor* tutor);

private:
    bool _wasBubbleInited = false;
    engine::Handle<TutorHand> _hand;
};
