#pragma once
// What a puzzle picture (and the book half that shows it) is showing.

enum class PuzzlePictureViewEnum {
    None = 0,
    Progress = 1,
    TakeReward = 2,
    Complete = 3,
};
