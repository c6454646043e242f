#pragma once
// The restorer's car drives from the farm's edge to its parking cell while
// the camera follows and the train waits at its station; then the restorer
// appears and his orders window opens under his first line.

#include "IsoEngine/IsoCell.h"
#include "Network/Sockets/AliveGuard.h"
#include "Tutors/StepsTutor/ComplexTutorStep.h"

#include "engine/scene/Handle.h"

class MapObjectTrain;
class RestorerTutor;

class RestorerTutorStep1 : public ComplexTutorStep {
public:
    static constexpr IsoCell carStartPosition{-4, 73};
    static constexpr IsoCell midWayPos{7, 82};
    static constexpr IsoCell tutorPosition{9, 78};

    explicit RestorerTutorStep1(RestorerTutor& tutor);

    engine::Promise<void> Run() override;
    // The map's train, looked up again once the cached one has gone.
    MapObjectTrain* Train();

private:
    void StopTrain(bool stop);
    void SetCarToStartPos();
    engine::Promise<void> MoveCamera();
    engine::Promise<void> CarMoveToDefPos();
    void ShowRestorer();
    engine::Promise<void> ShowRestorerLine();

    engine::Handle<MapObjectTrain> _train;
    AliveGuard _alive;
};
