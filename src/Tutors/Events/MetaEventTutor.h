#pragma once
// The base of the meta events' story tutorials: the event's character speaks
// with the player in one dialogue window reused from phrase to phrase, and the
// tutorial's progress is one step number under its key, sent at once so that
// an interrupted tutorial resumes where it stopped and plays nothing twice.

#include "Network/Sockets/AliveGuard.h"
#include "Tutors/AbstractTutor.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <utility>
#include <string>
#include <vector>

class DialogueWindow;

class MetaEventTutor : public AbstractTutor {
public:
    // One line of a scripted dialogue.
    struct Phrase {
        const char* Key;
        const char* Emotion;
        bool PlayerSpeaks;
    };
    // Who speaks a phrase.
    static constexpr bool PLAYER = true;
    static constexpr bool CHARACTER = false;

    // The step under the key; 0 when unset or without a player.
    int GetTutorStep() const;
    // Stored and sent to the server at once.
    void SaveTutorStep(int step) const;
    // Closes the last dialogue window first.
    void Dispose(bool needSave) override;

    // The character at right with that emotion, the player at left when
    // `showPlayerPers`; resolved when the phrase is dismissed, rejected when no
    // dialogue window can show it.
    engine::Promise<void> ShowDialogue(
        const std::string& dialogue, bool showPlayerPers, const std::string& emotion, bool isLeftActive);
    // The phrases one after another, each waiting for the last to be dismissed.
    engine::Promise<void> PlayPhrases(const std::vector<Phrase>& phrases, bool showPlayerPers = true);

    // A phrase whose text and names are localisation keys, in a dialogue window of
    // its own, its skip button hidden; resolved when it is dismissed, rejected
    // when no dialogue window can show it.
    using Pers = std::pair<std::string, std::string>;
    static engine::Promise<void> ShowKeyedPhrase(
        const std::string& textKey, const Pers& left, const Pers& right, bool isLeftActive);
    // The player's portrait and name key: the character's sex, empty without a player.
    static std::string PlayerSex();
    // Resolved once the server's start windows have played and no window is open or queued.
    static engine::Promise<void> WindowsSettled();

    engine::Handle<DialogueWindow> currentDialogue;

protected:
    MetaEventTutor(std::string key, std::string pers) : AbstractTutor(std::move(key)), _pers(std::move(pers)) {}

    // Caches the character's portraits with those emotions, only when no
    // tutorial of the class runs yet and the shown map is the player's farm.
    void AssetsPreload(const std::vector<std::string>& emotions) const;
    // The step's body, or a rejection once this tutorial is gone.
    std::function<engine::Promise<void>()> Guarded(std::function<engine::Promise<void>()> step) const;
    // `chain` as the map's cut scene under the key, behind the scenes of other
    // keys; the scene ends and the input under the key is unlocked however it ends.
    engine::Promise<void> RunCutScene(std::function<engine::Promise<void>()> chain) const;
    // Runs `chain` once the server's start windows and every open window are done.
    void WhenWindowsDone(std::function<engine::Promise<void>()> chain) const;
    void LockInput(bool locked) const;

    AliveGuard _alive;

private:
    const std::string _pers;
};
