#pragma once
// What another player's farm, zoo and estate need help with. Until the social
// model reads the alarms of a player's info, nothing sets the flags.

class UserData;

class UserAlarms {
public:
    explicit UserAlarms(UserData& user) : _user(user) {}
    virtual ~UserAlarms() = default;

    // Something anywhere to help with.
    virtual bool IsAlarm() const { return farmAlarm || IsZooAlarm() || IsEstateAlarm(); }
    // The zoo's friend reward waits and both players may visit the zoo.
    bool IsZooAlarm() const;
    // The estate needs help and both players may visit the estate.
    bool IsEstateAlarm() const;

    UserData& Owner() const { return _user; }

    bool farmAlarm = false;
    bool zooAlarm = false;
    bool estateAlarm = false;

private:
    UserData& _user;
};
