#pragma once
// The steps of the fourth meta event: for each task N from 1 to 5 its intro
// (10N), the player on its island (10N+1), the task active (10N+2), its reward
// (10N+3) and its end (10N+4).

#include <cstdint>
#include <stdexcept>
#include <string>

enum class Meta4State : std::int64_t {
    Intro = 0,
    Task1Intro = 10, Task1OnIsland, Task1Active, Task1Reward, Task1End,
    Task2Intro = 20, Task2OnIsland, Task2Active, Task2Reward, Task2End,
    Task3Intro = 30, Task3OnIsland, Task3Active, Task3Reward, Task3End,
    Task4Intro = 40, Task4OnIsland, Task4Active, Task4Reward, Task4End,
    Task5Intro = 50, Task5OnIsland, Task5Active, Task5Reward, Task5End,
    Ended = 60,
};

// Where a state stands for the event's views: task 1 to 5 and step 0 (intro)
// to 4 (end). The views draw Intro as task 1's intro and Ended as task 5's end.
struct Meta4TaskStep {
    int Task = 1;
    int Step = 0;
};

// Throws std::out_of_range for a value that is not a step.
inline Meta4TaskStep ToMeta4TaskStep(Meta4State state)
{
    const auto value = static_cast<std::int64_t>(state);
    if (state == Meta4State::Intro) {
        return {1, 0};
    }
    if (state == Meta4State::Ended) {
        return {5, 4};
    }
    if (value < 10 || value >= 60 || value % 10 > 4) {
        throw std::out_of_range("Meta4State " + std::to_string(value));
    }
    return {static_cast<int>(value / 10), static_cast<int>(value % 10)};
}
