#pragma once
// What the mini-game events' tutorials share: the start on the home farm,
// waiting for the event's windows to open, texts over the dark backdrop,
// hands, and the save at the end. Each event's tutorials add their portrait
// and their due test on the event.

#include "Network/Sockets/AliveGuard.h"
#include "Tutors/AbstractTutor.h"
#include "UI/Screens/Tutors/LineTutorWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Vector.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class AbstractWindow;
class TutorHand;

namespace engine {
class Transform;
} // namespace engine

class MiniGameEventTutor : public AbstractTutor {
public:
    using TutorAlign = LineTutorWindow::TutorAlign;

    static constexpr float CLEAR_BACK = 0;
    static constexpr float HALF_BACK = 0.5f;
    // Turns (degrees anticlockwise) that bring a hand from beside its target
    // rather than from above or below, where words lie there.
    static constexpr float HAND_FROM_THE_LEFT = 90.0f;
    static constexpr float HAND_FROM_THE_RIGHT = -90.0f;
    static constexpr float HAND_FROM_THE_UPPER_LEFT = 45.0f;
    static constexpr float HAND_FROM_THE_UPPER_RIGHT = -45.0f;

    // Closes the hand, then ends with the key stored and sent at once.
    void AfterAll();

    // Puts a made hand at that world position; `upturned` turns it to point up from below.
    static void PlaceHand(::TutorHand& hand, std::optional<engine::Vector3> position, bool upturned);
    // Points a made hand at the interface element, tapping at its edge:
    // `upturned` from below, `turn` from beside.
    static void AimHand(::TutorHand& hand, engine::Transform& target, bool upturned, float turn = 0.0f);

protected:
    explicit MiniGameEventTutor(std::string key) : AbstractTutor(std::move(key)) {}
    ~MiniGameEventTutor() override;

    static bool WasKey(std::string_view key);
    static void CheckTutors();

    // Called from the concrete constructor, where the overrides are in place:
    // on the home farm with a player and no twin running, starts, or ends
    // unsaved when the key is already set; else nothing.
    void Begin();

    void AddListeners() override;
    void RemoveListeners() override;
    virtual void OnWindowOpen(AbstractWindow* win) = 0;

    // A line with the portrait `head` and the localised key over the dark
    // backdrop; `backAlpha` dims that backdrop, else it keeps its own colour.
    static LineTutorWindow* ShowText(const std::string& head, std::string_view key, TutorAlign align,
        std::function<void()> onClose, std::optional<float> backAlpha);
    // A hand made under `parent` pointing at the target from its edge;
    // `upturned` points it up from below, `turn` (degrees anticlockwise)
    // brings it from beside where the line above the target matters.
    void CreateHand(engine::Transform* parent, engine::Transform* target, bool upturned, float turn = 0.0f);
    void CloseHand();
    bool HasLiveHand() const { return TutorHand.Get() != nullptr; }

    // Callbacks held by windows do nothing once the tutorial is gone.
    template <class F>
    auto Guard(F action) const
    {
        return _alive.Wrap([this, action = std::move(action)](auto&&... arguments) mutable {
            if (!Disposed) {
                action(std::forward<decltype(arguments)>(arguments)...);
            }
        });
    }

private:
    engine::Disposable _windowOpen;
    AliveGuard _alive;
};
