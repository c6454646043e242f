#pragma once
// The circus offer's tutorial. When the circus stands on the home farm, the
// camera jumps to it, the player's character stands in front of it, the
// director and the player exchange three phrases and a hand rests on the
// circus. In the circus window, locked meanwhile, six more phrases follow and
// a hand points at the first poster; the poster window's hand on its go
// button saves the tutorial. When the first task's island is done already, that
// poster opens nothing: the lesson then ends with its phrases and frees the
// window. Its two dialogue helpers also speak the circus
// window's own later dialogues.

#include "Map/MapEvents.h"
#include "Network/Sockets/AliveGuard.h"
#include "Static/Items/ItemCount.h"
#include "Tutors/AbstractTutor.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AbstractWindow;
class StoryOfferCircusPosterWindow;
class StoryOfferCircusWindow;
class UserStoryOfferCircus;

class CircusTutor : public AbstractTutor {
public:
    static constexpr std::string_view KEY = "circus_tut";
    static constexpr std::string_view KEY_GIVE = "circus_give_tut";
    static constexpr const char* HEAD_DIRECTOR = "circus_director";
    static constexpr const char* DIRECTOR = "director";
    static constexpr const char* LOCK_KEY = "OnCircusCreated";
    static constexpr float CAMERA_ZOOM = 3.0f;
    // The poster the window's lesson points at: the first task's.
    static constexpr int TUTOR_POSTER = 1;

    // Nothing off the farm or while a tutor of the class runs; disposed unsaved
    // when shown already or without the offer; else started.
    CircusTutor();
    ~CircusTutor() override;
    std::string ToString() const override { return "CircusTutor"; }

    // Registers the tutor and, once the offer is in, goes on when the circus stands on the home farm.
    void Start() override;
    // Ends the tutor and releases the player's character.
    void Dispose(bool needSave) override;

    void OnCircusCreated(const MapEvents::StoryOfferObjectCreated& event);
    void OnLastText();
    void OnWindowOpen(AbstractWindow* window);
    void onCircusWindowShow(StoryOfferCircusWindow& window);
    void onPosterWindowShow(StoryOfferCircusPosterWindow& window);
    void AfterAll();

    // The director speaks, the player beside unless `solo`; `items` is not
    // shown. Resolved when the phrase hides; rejected when no window takes it.
    static engine::Promise<void> RunDirectorTutorClip(const std::string& key, const std::vector<ItemCount>& items, bool solo);
    // The player's character speaks to the director.
    static engine::Promise<void> RunPersTutorClip(const std::string& key);

    // Weak: the offer keeps its tutor.
    std::weak_ptr<UserStoryOfferCircus> offer;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void CameraJump();
    // After the window's phrases: the hand on the tutorial's poster, or the window released when that poster leads nowhere.
    void PointAtPoster(const engine::Handle<StoryOfferCircusWindow>& held);
    void CloseHand();

    engine::Disposable _windowOpen;
    bool _listensCircus = false;
    AliveGuard _alive;
};
