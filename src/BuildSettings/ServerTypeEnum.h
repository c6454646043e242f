#pragma once

// Which game server a build talks to.
enum class ServerTypeEnum {
    Release = 1,
    Test = 2,
    Predproduction = 3,
};
