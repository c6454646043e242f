#pragma once
// What the submarine event's tutorials share: the start on the home farm, the
// due test on the event, the texts with the event's portrait, hands, the run
// item tutorial and the save at the end. Each tutorial waits for the event's
// windows to open and keeps out of party runs.

#include "Network/Sockets/AliveGuard.h"
#include "Tutors/AbstractTutor.h"
#include "UI/Screens/Tutors/LineTutorWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Vector.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class AbstractWindow;
class SubmarineGameItem;
class SubmarineGameWindow;
class TutorHand;

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class SubmarineEventTutor : public AbstractTutor {
public:
    using TutorAlign = LineTutorWindow::TutorAlign;
    using ItemKind = bool (*)(std::string_view);

    static constexpr float CLEAR_BACK = 0;
    static constexpr float HALF_BACK = 0.5f;

    // "head_" and the current event's game type: the portrait of every text.
    static std::string HEAD();

    // Closes the hand, then ends with the key stored and sent at once.
    void AfterAll();

    // Puts a made hand at that world position; `upturned` turns it to point up from below.
    static void PlaceHand(::TutorHand& hand, std::optional<engine::Vector3> position, bool upturned);

protected:
    explicit SubmarineEventTutor(std::string key) : AbstractTutor(std::move(key)) {}
    ~SubmarineEventTutor() override;

    // Due while the own key is clear, every key of `needed` is set and the
    // player's submarine event has a room and can be activated or is active.
    static bool NeedTutor(std::string_view key, std::initializer_list<std::string_view> needed);
    static bool WasKey(std::string_view key);
    // The event is active.
    static bool IsCanPlay();
    // A party run: the game-window steps leave it alone.
    static bool IsPartyRun(const SubmarineGameWindow& win);
    static void CheckTutors();

    // Called from the concrete constructor, where the overrides are in place:
    // on the home farm with a player and no twin running, starts, or ends
    // unsaved when the key is already set; else nothing.
    void Begin();

    void AddListeners() override;
    void RemoveListeners() override;
    virtual void OnWindowOpen(AbstractWindow* win) = 0;

    // A line with the portrait and the localised key over the dark backdrop;
    // `backAlpha` dims that backdrop, else it keeps its own colour.
    static LineTutorWindow* ShowText(
        std::string_view key, TutorAlign align, std::function<void()> onClose, std::optional<float> backAlpha);
    // A hand made under `parent` on the target's place; `upturned` points it up from below.
    void CreateHand(engine::Transform* parent, engine::Transform* target, bool upturned);
    void CloseHand();
    bool HasLiveHand() const { return TutorHand.Get() != nullptr; }

    // On a run window: one text at the first item of the kind, collected while no hand shows.
    void StartItemTutor(SubmarineGameWindow& win, ItemKind kind, std::string key);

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
    void OnItemCollect(SubmarineGameItem& item, SubmarineGameWindow& win, ItemKind kind, const std::string& key);

    engine::Disposable _windowOpen;
    // The item text of this run window was shown.
    bool _itemShown = false;
    AliveGuard _alive;
};
