#pragma once
// The shape of the building tutorials, in two stages: while the building is
// at its first level the character stands beside it and thinks aloud under a
// hand on the building until the building's window opens; after the upgrade
// the same again with the second text. Each member gives its row: the flags,
// the character's cell, the camera shift, the texts and the ending windows.

#include "Tutors/ITutor.h"
#include "Tutors/TutorThought.h"

#include "IsoEngine/IsoCell.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Disposable.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class AbstractWindow;
class MapBase;
class MapObject;
class UserMapObject;

class TutorBuildingStages : public ITutor {
public:
    struct Member {
        std::string Stage1Flag;
        // Empty: the member has no second flag and writes none of its flags.
        std::string Stage2Flag;
        IsoCell PersOffset;
        float CameraShift = 0.0f;
        std::string Bubble1;
        std::string Bubble2;
        // Class names of the building's windows.
        std::vector<std::string> Windows;
        // The buy-building window's referrer that counts as the building's window.
        std::string Referrer;
        bool DisposeClosesHand = false;
    };

    void Start() override;
    void Dispose(bool needSave) override;

    void onCloseBubbleAction();
    void onOpenWindowAction();
    void onOpenWindowAction2();
    void CallTutor2(const std::shared_ptr<UserMapObject>& updated);

    bool HasHand() const { return _thought.HasHand(); }

protected:
    explicit TutorBuildingStages(Member member) : _member(std::move(member)) {}

    virtual MapObject* FindBuilding(const MapBase& map) const = 0;
    // After stage 2 is set up.
    virtual void AfterStage2() {}
    void Stage1();
    void Stage2();
    // The stage-2 window opened: the flag is written and the tutor goes.
    void FinishStage2();
    void RemoveUpdateListener();
    static bool IsSet(const std::string& flag);
    static void Write(const std::string& flag);
    bool WritesFlags() const { return !_member.Stage2Flag.empty(); }
    bool HasStage2Listener() const { return !_onOpenWindow2.IsDisposed(); }

private:
    MapObject* Building() const;
    bool IsBuildingWindow(const AbstractWindow* window) const;
    void ShowStage(MapObject& building, const char* anim, const std::string& bubble);
    // The building's window just opened, on a home map; the stage's listener goes.
    void EndStage(engine::Disposable& listener, const std::string& flag);
    void AddUpdateListener();

    const Member _member;
    engine::Disposable _onOpenWindow;
    engine::Disposable _onOpenWindow2;
    TutorThought _thought;
    bool _listensUpdates = false;
    AliveGuard _alive;
};
