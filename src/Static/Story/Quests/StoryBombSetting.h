#pragma once
// The player setting "sb_t", set to 1 (and saved to the server) once the
// story's bomb or end task has run.

class StoryBombSetting {
public:
    static void Set();
};
