#pragma once
// The zoo's short hints, held by the tutorial controller (Game::Tutor()->Zoo):
// a text bubble over an aviary or the incubator after a zoo window closes, a
// finger over the aviary to unlock or the attraction to build, and bubble
// windows when the player gets zoo decor or a zoo collection from the farmer
// pass or builds an attraction. Each one-off hint is an integer setting that
// reads as shown above 0 and is saved as 1.

#include "Network/Sockets/AliveGuard.h"
#include "User/UserSettings.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"

#include <array>
#include <functional>
#include <memory>
#include <string_view>

class AbstractWindow;
class Collection;
class MapObject;
class MapObjectAttraction;
class MapObjectAviary;
class UiPanelBase;
class UserCollection;

class TutorZoo {
public:
    static constexpr std::string_view ZOO_TUTOR_1_KEY = "zoo_tutor_1";
    static constexpr std::string_view ZOO_TUTOR_2_KEY = "zoo_tutor_2";
    static constexpr std::string_view ZOO_TUTOR_3_KEY = "zoo_tutor_3";
    static constexpr std::string_view ZOO_TUTOR_4_KEY = "zoo_tutor_4";
    static constexpr std::string_view ZOO_AVIARY_UNLOCK_KEY = "zoo_a_t";
    static constexpr std::string_view ZOO_DECOR_KEY = "zaDecorTutor";
    static constexpr std::string_view ATTRACTION_ELEMENT_COLLECTION_KEY = "zaElCollTutor";
    static constexpr std::string_view ATTRACTION_AFTER_BUILD_KEY = "zaAfterBuildTutor";
    // The zoo book's family whose completion the fourth hint points at.
    static constexpr int FIRST_ZOO_ANIMAL_TYPE = 1;

    TutorZoo() = default;
    ~TutorZoo();
    TutorZoo(const TutorZoo&) = delete;
    TutorZoo& operator=(const TutorZoo&) = delete;

    // A key the section carries sets its flag; absent keys leave theirs.
    void Update(const UserSettings::Data& settings);

    bool wasZooTutor1() const { return zooTutor1; }
    bool wasZooTutor2() const { return zooTutor2; }
    bool wasZooTutor3() const { return zooTutor3; }
    bool wasZooTutor4() const { return zooTutor4; }
    bool wasZooAviaryUnlockTutor() const { return zooAviaryUnlockTutor; }
    bool IsZooDecorTutorComplete() const { return zooDecorTutor; }
    bool IsAttractionElementCollectionTutorComplete() const { return zooAttractionElementCollectionTutor; }
    bool IsAttractionAfterBuildTutorComplete() const { return zooAttractionAfterBuildTutor; }
    void saveZooTutor1() { Save(zooTutor1, ZOO_TUTOR_1_KEY); }
    void saveZooTutor2() { Save(zooTutor2, ZOO_TUTOR_2_KEY); }
    void saveZooTutor3() { Save(zooTutor3, ZOO_TUTOR_3_KEY); }
    void saveZooTutor4() { Save(zooTutor4, ZOO_TUTOR_4_KEY); }
    void saveZooAviaryUnlockTutor() { Save(zooAviaryUnlockTutor, ZOO_AVIARY_UNLOCK_KEY); }
    void SaveZooDecorTutor() { Save(zooDecorTutor, ZOO_DECOR_KEY); }
    void SaveAttractionElementCollectionTutor() { Save(zooAttractionElementCollectionTutor, ATTRACTION_ELEMENT_COLLECTION_KEY); }
    void SaveAttractionAfterBuildTutor() { Save(zooAttractionAfterBuildTutor, ATTRACTION_AFTER_BUILD_KEY); }

    // --- The zoo map's hints, asked by the start check in this order. Each of
    // the four tests its condition now and, when it holds, waits for the
    // window that must be the last to close.
    void ZooTutor1();
    void ZooTutor2();
    void ZooTutor3();
    void ZooTutor4();
    void ZooAviaryUnlockTutor();
    void ZooAttractionBuildTutor();

    // A built attraction of the player's, once.
    void ZooAttractionAfterBuildTutor(MapObjectAttraction* attraction);

    // --- The farmer pass's zoo prizes
    engine::Promise<void> OnFPDecorObtain();
    // Whether OnFPCollectionObtain has a hint to show for the collection.
    bool OnFPCollectionObtainCheck(const Collection* collection) const;
    engine::Promise<void> OnFPCollectionObtain(const Collection* collection);

    bool zooTutor1 = false;
    bool zooTutor2 = false;
    bool zooTutor3 = false;
    bool zooTutor4 = false;
    bool zooAviaryUnlockTutor = false;
    bool zooDecorTutor = false;
    bool zooAttractionElementCollectionTutor = false;
    bool zooAttractionAfterBuildTutor = false;

private:
    void Save(bool& flag, std::string_view key);
    // Registers the hint's handler on the last-window-closed event, once.
    void WaitForLastClose(int index);
    void OnLastWindowClosed(int index, AbstractWindow* window);
    static MapObject* HintTarget(int index, AbstractWindow& window);
    void PointAtAviary(MapObjectAviary& aviary);
    // Holds the finger over the object, scaled and raised, as the controller's bubble.
    void ShowFinger(MapObject& target, float scale, float raise, std::function<void(UiPanelBase&)> onShown);
    static std::shared_ptr<UserCollection> PlayerCollection(const Collection& collection);

    std::array<engine::Disposable, 4> _lastClose;
    engine::Disposable _attractionClick;
    AliveGuard _alive;
};
