#pragma once
// The steps of the fourth meta event: for each task N from 1 to 5 its intro
// (10N), the player on its island (10N+1), the task active (10N+2), its reward
// (10N+3) and its end (10N+4).

#include <cstdint>

enum class Meta4State : std::int64_t {
    Intro = 0,
    Task1Intro = 10, Task1OnIsland, Task1Active, Task1Reward, Task1End,
    Task2Intro = 20, Task2OnIsland, Task2Active, Task2Reward, Task2End,
    Task3Intro = 30, Task3OnIsland, Task3Active, Task3Reward, Task3End,
    Task4Intro = 40, Task4OnIsland, Task4Active, Task4Reward, Task4End,
    Task5Intro = 50, Task5OnIsland, Task5Active, Task5Reward, Task5End,
    Ended = 60,
};
