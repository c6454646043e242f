#pragma once
// What the flower-week tutors share: a phrase in the class's one dialogue
// window (reused while it is open), the scripts as tables of phrases, the
// picture preload, the event character on the home farm, and parking the
// player's character beside it and letting it go again.

#include "IsoEngine/IsoCell.h"
#include "UI/Screens/DialogueWindow.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class FlowerPers;
class UserOfferFlowers;

class FlowerWeekTutorHelpers {
public:
    using Pers = DialogueWindow::Pers;

    // One step of a script; the player's side (left) speaks with `PlayerSpeaks`.
    struct Phrase {
        static constexpr bool PLAYER = true;
        static constexpr bool CHARACTER = false;

        const char* Key;
        const char* Emotion;
        bool PlayerSpeaks;
        // The sixth event's second character stands in for Santa.
        bool Elf = false;
    };
    using Script = std::vector<Phrase>;
    using ShowPhrase = std::function<engine::Promise<void>(const Phrase&)>;

    FlowerWeekTutorHelpers() = delete;

    // The phrase (a localisation key) in `currentDialogue` while it is open, else
    // in a new dialogue window kept there; its skip button hidden. Resolved when
    // the player dismisses it; rejected when no window takes it.
    static engine::Promise<void> Dialogue(engine::Handle<DialogueWindow>& currentDialogue, const std::string& dialogue,
        const Pers& leftPers, const Pers& rightPers, bool isLeftActive);
    // The player left and the character right; as a monologue the character
    // stands left alone.
    static engine::Promise<void> Show(engine::Handle<DialogueWindow>& currentDialogue, const std::string& dialogue,
        const Pers& characterPers, bool showPlayerPers, bool isLeftActive, bool asMonologue);
    // The player's sex text as picture, localised as name; empty without a player.
    static Pers PlayerPers();
    // The picture with the localised name key.
    static Pers CharacterPers(const std::string& picture, const std::string& nameKey);
    static void CloseDialogue(engine::Handle<DialogueWindow>& currentDialogue);

    // The phrases one after another, each shown by `show`; after one frame unless `atOnce`.
    static engine::Promise<void> Play(const Script& script, const ShowPhrase& show, bool atOnce = false);
    // Chapter n plays the n-th script; a chapter without one resolves at once.
    static engine::Promise<void> PlayChapter(const std::vector<Script>& chapters, int chapter, const ShowPhrase& show);
    // The first call clears the flag and starts caching the portraits, without waiting.
    static void Preload(bool& needPreloading, const std::vector<std::string>& pictures);

    // The current home map's flower character, of any event; null without one.
    static FlowerPers* HomeFlowerPers();
    // Random walk and touch off, on the character's cell moved by `offset`;
    // nothing without the character or the player's character.
    static void SetPlayerPosition(const FlowerPers* pers, IsoCell offset, bool rotated);
    // Touch and random walk on, the camera back on the player's character.
    static void ResetPlayer();
    static engine::Promise<void> Rejected(const std::string& why);

    // The event window through the offer of kind `Offer` (its window type complete
    // where this is used); rejected for an offer of another kind.
    template <class Offer, class Window>
    static engine::Promise<Window*> OpenWindowOf(const std::shared_ptr<UserOfferFlowers>& offer)
    {
        auto typed = std::dynamic_pointer_cast<Offer>(offer);
        if (typed == nullptr) {
            return engine::Promise<Window*>::Rejected();
        }
        return typed->OpenWindow().Then([](auto* window) -> Window* { return window; });
    }
};
