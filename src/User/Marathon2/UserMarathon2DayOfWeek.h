#pragma once
// A day of the week track: taken only on its own day of the current week,
// once the countdown to that day has run out; taking it moves the marathon on
// by one day at once.

#include "User/Marathon2/UserMarathon2Day.h"

class UserMarathon2DayOfWeek : public UserMarathon2Day {
public:
    using UserMarathon2Day::UserMarathon2Day;

    int CurrentDay() const override { return Day; }
    bool IsCurrentDay() const override;
    bool CanGet() const override;

protected:
    void SendRequest() override;
};
