#pragma once
// A player as a mini-game shows them: in a room or in a rating list.

#include <string>

class UserMiniGameDataBase {
public:
    virtual ~UserMiniGameDataBase() = default;

    std::string Uid;
    std::string Avatar;
    std::string Name;
    int Level = 0;
    int Score = 0;
    int Place = 0;

    void SetPlace(int place) { Place = place; }
    bool IsCurrentUser() const;
};
