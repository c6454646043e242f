#pragma once
// The scene of each main-tutorial step that has one built.

#include <memory>

class TutorBegin;
class TutorSceneBase;

class TutorScenes {
public:
    // Null for a step without a scene.
    static std::shared_ptr<TutorSceneBase> Make(int step, TutorBegin& tutorBegin);
};
