#pragma once
// What another player's farm needs help with. Until the social model reads the
// alarms of a player's info, the farm alarm flag stands for them all.

class UserData;

class UserAlarms {
public:
    explicit UserAlarms(UserData& user) : _user(user) {}
    virtual ~UserAlarms() = default;

    // The farm has something to help with.
    virtual bool IsAlarm() const { return farmAlarm; }

    UserData& Owner() const { return _user; }

    bool farmAlarm = false;

private:
    UserData& _user;
};
