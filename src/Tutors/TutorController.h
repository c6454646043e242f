#pragma once
// The tutorial service (Game::Tutor): the running tutorials, at most one of
// each class; the main tutorial, started from the step the server reports;
// the start check; and what tutorials borrow: one text bubble, one thought
// bubble, the darkening mask behind one map object and the item-search slot.

#include "Network/Sockets/AliveGuard.h"
#include "Tutors/ISearchItemTutor.h"
#include "Tutors/ITutor.h"

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

class AbstractWindow;
class BubbleThoughts;
class MapObject;
class ServerUserInfo;
class TutorBegin;
class TutorPVP;
class TutorFarmerPass;
class TutorZoo;
class UiPanelBase;
class UserMapObject;

namespace engine {
class GameObject;
} // namespace engine

class TutorController {
public:
    static constexpr const char* MAIN_TUTOR_LOCK_KEY = "MainTutor";
    static constexpr const char* MASK_PATH = "Tutor/TutorMapBack";
    // From this step on the main tutorial is behind the player.
    static constexpr int MAIN_TUTOR_END_STEP = 20;

    TutorController();
    virtual ~TutorController();
    TutorController(const TutorController&) = delete;
    TutorController& operator=(const TutorController&) = delete;

    // --- Running tutorials
    // Refused, with a warning, while a tutorial of exactly its class runs.
    void AddTutorAndStart(std::shared_ptr<ITutor> tutor);
    // The tutorial itself is freed once the current call has returned, so its
    // own code may end it and go on.
    void DisposeTutor(const ITutor* tutor);
    // Ends a tutor whether it is listed or was started without the list.
    void EndTutor(ITutor& tutor);
    template <class T>
    bool TutorsHasType() const
    {
        return GetTutor<T>() != nullptr;
    }
    template <class T>
    T* GetTutor() const
    {
        for (const auto& tutor : _tutors) {
            if (auto* found = dynamic_cast<T*>(tutor.get())) {
                return found;
            }
        }
        return nullptr;
    }
    // Only an instance of exactly T, not of a subclass.
    template <class T>
    void StopTutorIfItExist()
    {
        if (const ITutor* found = FindExactly(typeid(T))) {
            DisposeTutor(found);
        }
    }
    // Ends, unsaved, every running tutorial whose saved key holds `part`.
    void DisposeTutorsByKeyPart(std::string_view part);
    virtual bool HasAnyActiveTutor() const { return !_tutors.empty(); }
    bool IsTutor() const { return false; }

    // --- The main tutorial
    virtual bool IsMainTutor() const { return _tutorBegin != nullptr; }
    // The driver's step while it runs, else 0.
    virtual int CurrentStep() const;
    virtual bool WasMainTutor() const { return MainTutorStep >= MAIN_TUTOR_END_STEP; }
    int MainTutorStep = 1;
    // Takes the step from the player's info block, fraction dropped.
    void Refresh(const ServerUserInfo* data);
    void StartMainTutor();
    // Called by the driver after its last step.
    void EndMainTutor();
    // Ends the main tutorial early (a reload); raises no end event.
    engine::Promise<void> DisposeMainTutor();
    ::TutorBegin* MainTutor() const { return _tutorBegin.get(); }

    // --- The start check
    virtual void Check() { Check(false); }
    void Check(bool afterLevelUp);
    virtual void OnGameLoad() { Check(false); }
    // Parts of the check run alone: the helicopter's row (the way home runs
    // it before the check), the mini-games' rows, and the party windows' own.
    virtual void CheckHelicopterTutor();
    void RunMiniGameTutors();
    void CheckPartySubmarineTutor();
    void CheckPartyForestTutor();
    bool FirstTutorCheck() const { return _firstTutorCheck; }

    // --- Feature tutorials held here rather than run from the list
    ::TutorPVP& PvP() const { return *_pvp; }

    // --- The item-search slot
    void RunSearchItemTutor(std::shared_ptr<ISearchItemTutor> tutor);
    void DisposeSearchItemTutor();

    // --- Bubbles
    void AddBubble(MapObject& obj, const std::string& text, std::function<void()> callback = {});
    void RemoveBubble();
    engine::GameObject* Bubble() const { return _bubble.Get(); }
    // Takes a panel made elsewhere (a pointing finger) as the text bubble.
    void HoldBubble(UiPanelBase& panel);
    void AddThoughtsBubble(MapObject& mapObject, const std::string& text, std::function<void()> callback = {});
    void AddThoughtsBubbleSelfLocalized(MapObject& mapObject, const std::string& key, std::function<void()> callback = {});
    void CloseThoughtsBubble();
    ::BubbleThoughts* BubbleThoughts() const { return _bubbleThoughts.Get(); }

    // --- The darkening mask behind one map object
    static void SetMaskOnMapObject(engine::GameObject* mapContainer, MapObject* mapObj, bool moveToObj = true,
        engine::Vector3 delta = {});
    static void ClearMaskOnMapObject();
    static engine::GameObject* TuturMapMask() { return _tuturMapMask.Get(); }
    static MapObject* TuturMapObject() { return _tuturMapObject.Get(); }

    // Ends everything; resolved once the main tutorial has let go.
    virtual engine::Promise<void> Dispose();

    engine::Event<> OnMainTutorEnd;
    engine::Event<> OnTutorsCheck;

    // The farmer pass's tutorials, held here rather than in the running list.
    const std::unique_ptr<TutorFarmerPass> FarmerPass;
    ::TutorZoo& Zoo() const { return *_zoo; }

private:
    const ITutor* FindExactly(const std::type_info& type) const;
    void KeepUntilUnwound(std::shared_ptr<ITutor> tutor);
    void ReleaseEnded();
    void OnWindowClosed(AbstractWindow* window);
    void OnChangeLocale();
    void OnUserMapObjectStartBuild(const std::shared_ptr<UserMapObject>& built);
    void RemoveStartBuildListener();
    // Uncovers the map once the step's first window allows it.
    void UncoverMap();

    std::unique_ptr<::TutorZoo> _zoo;
    std::vector<std::shared_ptr<ITutor>> _tutors;
    // Ended tutorials whose own call may still be on the stack.
    std::vector<std::shared_ptr<ITutor>> _ended;
    std::shared_ptr<ISearchItemTutor> _searchItemTutor;
    std::unique_ptr<::TutorPVP> _pvp;
    bool _firstTutorCheck = true;
    std::unique_ptr<::TutorBegin> _tutorBegin;
    std::unique_ptr<::TutorBegin> _endedTutorBegin;
    engine::Handle<engine::GameObject> _bubble;
    // Only the bubble of the latest request is kept when it arrives.
    int _bubbleRequest = 0;
    engine::Handle<::BubbleThoughts> _bubbleThoughts;
    std::string _lastBubbleKey;
    engine::Disposable _windowClosed;
    engine::Disposable _localeChanged;
    AliveGuard _alive;

    static inline engine::Handle<engine::GameObject> _tuturMapMask;
    static inline engine::Handle<MapObject> _tuturMapObject;
    static inline int _maskRequest = 0;
};
