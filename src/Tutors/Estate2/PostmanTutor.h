#pragma once
// The second estate's introduction on the home farm, in four saved steps: a
// welcome scene of three staged characters, the estate postman's first order
// until a telegram arrives, the estate helicopter's first order until the
// first estate puzzle is complete, and a tap on the estate building.

#include "IsoEngine/IsoCell.h"
#include "Network/Sockets/AliveGuard.h"
#include "Tutors/StepsTutor/ComplexTutor.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <string>

class HelicopterMapObjectProduction;
class MapHome;
class MapObject;
class MapObjectEstatePostman;

class PostmanTutor : public ComplexTutor {
public:
    static constexpr const char* TUTOR_KEY = "es2_pstmn";
    static constexpr int STEPS_COUNT = 4;
    static constexpr const char* POSTMAN_MODEL_ID = "pers_postman_estate";
    static constexpr const char* ESTATE_MODEL_ID = "pomestie2";
    static constexpr IsoCell PostmanStartPos{21, 38};
    static constexpr IsoCell GuyStartPos{14, 73};
    static constexpr IsoCell GirlStartPos{16, 72};

    ~PostmanTutor() override;

    // The welcome and telegram steps are done: the estate helicopter's orders open.
    static bool WasPostmanTutor();
    // The helicopter step is done: the helicopter leaves its tutorial mode.
    static bool WasHelicopterTutor();
    static bool WasTutor();

    std::string TutorKey() const override { return TUTOR_KEY; }
    int StepsCount() const override { return STEPS_COUNT; }
    std::vector<std::unique_ptr<ComplexTutorStep>> StepsFactory() override;
    void SetStateWithoutTutor() override;
    engine::Promise<void> Init() override;
    // The player's own character comes back however the tutorial ends.
    void Dispose(bool needSave) override;
    std::string ToString() const override { return "PostmanTutor"; }

    static MapHome* Home();
    // The home map's estate postman, the real one; none without.
    static MapObjectEstatePostman* EstatePostman();
    HelicopterMapObjectProduction* Helicopter();
    MapObject* Estate();

    engine::Promise<void> WaitPostmanData();
    void CreatePerses();
    void CreateGuy();
    void CreateGirl();
    void CreatePostman();
    // The staged characters, each when it was made.
    void ShowStaged(bool guy, bool girl, bool postman);
    void HideStaged(bool guy, bool girl, bool postman);
    // The player's own character and the estate postman, each when present.
    static void ShowRealPerses() { SetRealPersesShown(true); }
    static void HideRealPerses() { SetRealPersesShown(false); }

    MapObjectPersComponent* Guy = nullptr;
    MapObjectPersComponent* Girl = nullptr;
    MapObjectPersComponent* Postman = nullptr;

private:
    static void SetRealPersesShown(bool shown);

    engine::Handle<HelicopterMapObjectProduction> _helicopter;
    engine::Handle<MapObject> _estate;
    engine::Disposable _postmanData;
    AliveGuard _alive;
};
