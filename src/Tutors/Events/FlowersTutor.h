#pragma once
// The flowers event's tutorial, in two runs. On the home farm the flower girl
// walks in under the camera in the cut scene "fw1_tutor", the player's
// character stands beside her, they exchange six phrases and a hand rests on
// her. In the event window, which the player opens by tapping her, she
// explains its parts in seven line windows with a hand on each, a last hand
// points at the go button, and the tutorial is saved. Its three dialogue
// helpers also speak the window's weekly dialogues.

#include "Map/MapEvents.h"
#include "Network/Sockets/AliveGuard.h"
#include "Tutors/AbstractTutor.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine
class AbstractWindow;
class FlowerPers;
class OfferFlowersWindow;
class UserOfferFlowers;

class FlowersTutor : public AbstractTutor {
public:
    static constexpr const char* KEY = "fw_tut";
    static constexpr const char* CUT_SCENE = "fw1_tutor";
    static constexpr const char* DIALOG_FLOWERS = "flowergirl_neutral";
    static constexpr const char* LINE_HEAD_FLOWER_GIRL = "head_flowergirl_neutral";
    static constexpr const char* FLOWERS_NAME = "flowergirl";
    static constexpr const char* FLOWERS_LOCK_KEY_CREATED = "OnFlowersCreated";

    // Nothing off the own farm or while a tutor of the class runs; disposed
    // unsaved when shown already or without the offer; else started.
    FlowersTutor();
    ~FlowersTutor() override;
    std::string ToString() const override { return "FlowersTutor"; }

    // Registers the tutor and goes on at once when the flower girl is already there.
    void Start() override;
    // Ends the tutor and releases the player's character.
    void Dispose(bool needSave) override;

    void OnFlowersCreated(const MapEvents::FlowerGirlCreated& event);
    // The farm run; resolved however it ends, which also ends the cut scene.
    engine::Promise<void> TutorStart();
    void OnLastText();
    void OnWindowOpen(AbstractWindow* window);
    // The window run; the window cannot close until it ends.
    void OnFlowersWindowShow(OfferFlowersWindow& window);
    void AfterAll();

    // A phrase of the flower girl, the player beside her unless `solo`; `items`
    // is not shown. Resolved when the phrase hides; rejected when no window takes it.
    static engine::Promise<void> RunFlowerGirlTutorClip(
        const std::string& key, const std::vector<engine::Transform*>& items, bool solo);
    // A phrase of the player to the flower girl.
    static engine::Promise<void> RunPersTutorClip(const std::string& key);
    // A line of the flower girl over a dark back, with `items` lifted above it
    // and put back where they were when the line ends.
    static engine::Promise<void> RunFlowerGirlLineTutorClip(
        const std::string& key, const std::vector<engine::Transform*>& items, bool needTop);

    std::shared_ptr<UserOfferFlowers> offer;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    engine::Promise<void> WalkIn(const engine::Handle<FlowerPers>& girl);
    static engine::Promise<void> FarmDialogue();
    engine::Promise<void> RunWindowSteps(const engine::Handle<OfferFlowersWindow>& window);
    // A hand on the part and a line about it, the part lifted above the dark back.
    engine::Promise<void> PointAt(engine::GameObject* target, const std::string& key, bool needTop,
        std::function<void(::TutorHand&)> place);
    void ShowHand(engine::Promise<engine::Handle<::TutorHand>> created, std::function<void(::TutorHand&)> place);
    void CloseHand();
    static void OnBookmarkClick(const engine::Handle<OfferFlowersWindow>& window, int index);

    engine::Disposable _windowOpen;
    bool _listensGirl = false;
    AliveGuard _alive;
};
