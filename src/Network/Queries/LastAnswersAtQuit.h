#pragma once
// At a clean exit the game goes on running frames until the server has answered
// everything sent, the pending batch included, or a few seconds have gone by:
// a command the player saw done is not lost on the way out.

namespace engine {
class Application;
} // namespace engine

class QueryManager;

class LastAnswersAtQuit {
public:
    // Unscaled seconds a silent server may keep the process from ending.
    static constexpr double WAIT_SECONDS = 3.0;

    LastAnswersAtQuit() = delete;

    // True once every answer came; false, logged, when the bound ended the wait.
    static bool Wait(engine::Application& application, QueryManager* manager, double seconds = WAIT_SECONDS);
};
