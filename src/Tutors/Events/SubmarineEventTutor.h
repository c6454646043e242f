#pragma once
// What the submarine event's tutorials add to the shared steps: the due test
// on the event, the event's portrait on every text and the run item tutorial.
// Each tutorial keeps out of party runs.

#include "Tutors/Events/MiniGameEventTutor.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class SubmarineGameItem;
class SubmarineGameWindow;

class SubmarineEventTutor : public MiniGameEventTutor {
public:
    using ItemKind = bool (*)(std::string_view);

    // "head_" and the current event's game type: the portrait of every text.
    static std::string HEAD();

protected:
    explicit SubmarineEventTutor(std::string key) : MiniGameEventTutor(std::move(key)) {}

    // Due while the own key is clear, every key of `needed` is set and the
    // player's submarine event has a room and can be activated or is active.
    static bool NeedTutor(std::string_view key, std::initializer_list<std::string_view> needed);
    // The event is active.
    static bool IsCanPlay();
    // A party run: the game-window steps leave it alone.
    static bool IsPartyRun(const SubmarineGameWindow& win);

    // A line with the event's portrait; see MiniGameEventTutor::ShowText.
    static LineTutorWindow* ShowText(
        std::string_view key, TutorAlign align, std::function<void()> onClose, std::optional<float> backAlpha);

    // On a run window: one text at the first item of the kind, collected while no hand shows.
    void StartItemTutor(SubmarineGameWindow& win, ItemKind kind, std::string key);

private:
    void OnItemCollect(SubmarineGameItem& item, SubmarineGameWindow& win, ItemKind kind, const std::string& key);

    // The item text of this run window was shown.
    bool _itemShown = false;
};
