// The account-linking code: partial updates keep what they do not carry, and
// the time left never goes below zero.

#include "Core/GameTime.h"
#include "User/MobileCode/UserMobileCode.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Holds the clock at 1000 and passes one code object a series of partial updates, checking the
// code and the seconds left after each. The steps share the object because what one leaves out
// must come from an earlier one. The teardown removes the device clock, which is static and would
// otherwise stay at 1000 for later tests.
class UserMobileCodeTest : public ::testing::Test {
protected:
    UserMobileCodeTest()
    {
        GameTime::Reset();
        GameTime::SetDeviceClock([] { return std::int64_t{1000}; });
        GameTime::SetDirty();
    }
    ~UserMobileCodeTest() override
    {
        GameTime::SetDeviceClock(nullptr);
        GameTime::Reset();
    }
};

struct Step {
    std::optional<ServerUser::MobileCodeData> Data;
    std::string Code;
    std::int64_t TimeLeft;
};

TEST_F(UserMobileCodeTest, EachUpdateChangesOnlyWhatItCarries)
{
    // An empty code counts as not carried: "K2" stays while the end moves to 1060, 60 s away. An
    // end of 900 gives 0, not -100.
    const std::vector<Step> steps = {
        {std::nullopt, "", 0},
        {ServerUser::MobileCodeData{"K1", 1300}, "K1", 300},
        {ServerUser::MobileCodeData{"K2", std::nullopt}, "K2", 300},
        {ServerUser::MobileCodeData{"", 1060}, "K2", 60},
        {std::nullopt, "K2", 60},
        {ServerUser::MobileCodeData{"K3", 900}, "K3", 0},
    };
    UserMobileCode code;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        code.Update(steps[i].Data);
        EXPECT_EQ(code.Code, steps[i].Code) << "step " << i;
        EXPECT_EQ(code.TimeLeft(), steps[i].TimeLeft) << "step " << i;
    }
}

} // namespace
