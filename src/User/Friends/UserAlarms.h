#pragma once
// What a player's farm, zoo and estate need help with, as that player's info
// says, and which of it counts for the current player: a zoo or estate alarm
// only counts where both players may go.

class UserData;
struct ServerUserInfo;

class UserAlarms {
public:
    explicit UserAlarms(UserData& user) : User(user) {}
    virtual ~UserAlarms() = default;

    // Each of "alarm", "friend_reward" and "es_alarm" that the info carries sets its flag; the others stay.
    void Update(const ServerUserInfo* info);

    // Something anywhere to help with.
    virtual bool IsAlarm() const { return IsFarmAlarm() || IsZooAlarm() || IsEstateAlarm(); }
    bool IsFarmAlarm() const { return farmAlarm; }
    // The zoo's friend reward waits, both players may visit the zoo and the current player may take it.
    bool IsZooAlarm() const;
    // The estate needs help and both players may visit the estate.
    bool IsEstateAlarm() const;

    bool farmAlarm = false;
    bool zooAlarm = false;
    bool estateAlarm = false;
    UserData& User;
};
