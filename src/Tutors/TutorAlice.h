#pragma once
// The neighbour tutorial, which takes the player to the placeholder
// neighbour's farm with the tutorial neighbour. Its steps are not built yet:
// on that farm it only takes the neighbour over.

#include "Tutors/ITutor.h"

#include <string>

class MapObjectTutorPers;

class TutorAlice : public ITutor {
public:
    void Start() override {}
    void Dispose(bool) override {}
    std::string ToString() const override { return "TutorAlice"; }

    // The neighbour waits on her own farm for the tutorial's next step.
    void RunAliceFarmPart(MapObjectTutorPers& character);
};
