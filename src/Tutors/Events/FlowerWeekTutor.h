#pragma once
// The opening tutorial the five flower-week tutors share: on the own farm,
// once no window is up, the event character appears under the camera in the
// cut scene of the tutor's key, the player's character steps beside it, the
// class's opening phrases play and the event window opens and runs its own
// tutorial. A subclass gives the event's offer, character, phrases and window.

#include "Network/Sockets/AliveGuard.h"
#include "Tutors/AbstractTutor.h"
#include "Tutors/Events/FlowerWeekTutorHelpers.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>
#include <utility>

class FlowerPers;
class OfferWindowFW2;
class UserOfferFlowers;

class FlowerWeekTutor : public AbstractTutor {
public:
    static constexpr float CAMERA_TIME = 0.3f;
    static constexpr int CONTENT_FRAMES = 5;
    static constexpr float WINDOW_WAIT = 0.5f;
    static constexpr const char* PERS_DESTROYED = "flowerPers is destroyed";

    // Registers the tutor; the opening waits for the offer, the server's
    // windows and every window to close, unless the offer no longer needs it.
    void Start() override;
    // Closes the class's dialogue, ends the tutor and releases the player's character.
    void Dispose(bool needSave) override;

    // The cut scene; rejected without the event character.
    engine::Promise<void> TutorStart();
    // The class's opening phrases.
    virtual engine::Promise<void> FirstTutor() = 0;
    // The event window and its own tutorial; failures are absorbed.
    engine::Promise<void> TutorWindow();
    int GetTutorStep() const;
    void SaveTutorStep(int step) const;

    std::shared_ptr<UserOfferFlowers> offer;

protected:
    explicit FlowerWeekTutor(std::string key) : AbstractTutor(std::move(key)) {}

    // The constructor's decision, called by the subclass once it is complete:
    // nothing off the own farm or while a tutor of the class runs; else
    // disposed unsaved when done or without the offer, or started.
    void Begin();

    virtual std::shared_ptr<UserOfferFlowers> FindOffer() const = 0;
    // The event character of the class's kind on the home farm, or null.
    virtual FlowerPers* FindPers() const = 0;
    virtual void Preload() const = 0;
    virtual void PlacePlayer() const = 0;
    virtual void CloseDialogue() const = 0;
    // Resolved with the opened event window (null when none opened).
    virtual engine::Promise<OfferWindowFW2*> OpenWindow() const = 0;
    virtual void OnNoPers() const {}

private:
    engine::Promise<void> PlayCutScene(FlowerPers& pers, engine::Promise<void> cutScene);

    AliveGuard _alive;
};

// The class-specific overrides of a flower-week tutor, read from its statics:
// `EventOffer`, `GetFlowerPers`, `AssetsPreload`, `SetPlayerPosition` and
// `OpenEventWindow`; and the statics every class holds alike, one set per class.
template <class Self>
class FlowerWeekTutorOf : public FlowerWeekTutor {
public:
    // The one window every phrase of the class reuses while it is open.
    static inline engine::Handle<DialogueWindow> currentDialogue;
    static inline bool needPreloading = true;

    // One phrase with both sides given (picture, localised name).
    static engine::Promise<void> Dialogue(const std::string& dialogue, const FlowerWeekTutorHelpers::Pers& leftPers,
        const FlowerWeekTutorHelpers::Pers& metaPers, bool isLeftActive)
    {
        return FlowerWeekTutorHelpers::Dialogue(currentDialogue, dialogue, leftPers, metaPers, isLeftActive);
    }
    static void ResetPlayer() { FlowerWeekTutorHelpers::ResetPlayer(); }

protected:
    using FlowerWeekTutor::FlowerWeekTutor;

    // A step of the class's scripts: the player on the left, the event character
    // on the right at the phrase's emotion.
    static engine::Promise<void> SayPhrase(const FlowerWeekTutorHelpers::Phrase& phrase)
    {
        return Self::ShowDialogue(phrase.Key, true, phrase.Emotion, phrase.PlayerSpeaks, false);
    }

    std::shared_ptr<UserOfferFlowers> FindOffer() const override { return Self::EventOffer(); }
    FlowerPers* FindPers() const override { return Self::GetFlowerPers(); }
    void Preload() const override { Self::AssetsPreload(); }
    void PlacePlayer() const override { Self::SetPlayerPosition(); }
    void CloseDialogue() const override { FlowerWeekTutorHelpers::CloseDialogue(currentDialogue); }
    engine::Promise<OfferWindowFW2*> OpenWindow() const override { return Self::OpenEventWindow(offer); }
};
