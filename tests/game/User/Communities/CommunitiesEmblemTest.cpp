// The community emblem: its text form both ways, malformed texts, the palette's
// fallback and the ready emblems.

#include "User/Communities/CommunitiesEmblem.h"
#include "User/Communities/CommunityParticipant.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace {

TEST(CommunitiesEmblemTest, TheTextFormReadsAndWritesTheFourNumbersInOrder)
{
    // The order is background id, background colour, icon id, icon colour, and writing gives back
    // the same text. Only the two ids go into the image paths, so 18 ends up in back_18 and 6 in
    // icon_6.
    CommunitiesEmblem emblem("18:2:6:5");
    EXPECT_EQ(emblem.BackId, 18);
    EXPECT_EQ(emblem.BackColor, 2);
    EXPECT_EQ(emblem.IconId, 6);
    EXPECT_EQ(emblem.IconColor, 5);
    EXPECT_EQ(emblem.GetServerData(), "18:2:6:5");
    EXPECT_EQ(emblem.Clone().GetServerData(), "18:2:6:5");
    EXPECT_EQ(emblem.BackPath(), "img/emblems/back_18");
    EXPECT_EQ(emblem.IconPath(), "img/emblems/icon_6");

    CommunitiesEmblem longer("1:2:3:4:99");
    EXPECT_EQ(longer.GetServerData(), "1:2:3:4") << "parts after the fourth are ignored";
    longer.SetData(std::nullopt);
    EXPECT_EQ(longer.GetServerData(), "1:2:3:4") << "no text changes nothing";
}

TEST(CommunitiesEmblemTest, AMalformedTextFailsAndLeavesTheEmblem)
{
    // In turn: an empty text, too few parts, a part that is no number, an empty part, and a
    // trailing space after a good number. In "1:2:x:4" the first two parts are valid, yet the
    // emblem must still read 7:1:2:3, so no field may be assigned before all four parts have
    // parsed.
    for (const std::string text : {"", "1:2:3", "1:2:x:4", "1::3:4", "1:2:3:4 "}) {
        CommunitiesEmblem emblem("7:1:2:3");
        EXPECT_THROW(emblem.SetData(text), std::invalid_argument) << text;
        EXPECT_EQ(emblem.GetServerData(), "7:1:2:3") << text;
    }
}

TEST(CommunitiesEmblemTest, AColourIndexOutsideThePaletteShowsTheFirstColour)
{
    struct Case {
        int index;
        float red, green, blue;
    };
    // Indices 0 and 6 are inside the palette; 7 and -1 lie just past either end and must give the
    // colour of index 0. Channels are written as bytes and compared as fractions, so 0xD4 is 212 /
    // 255, about 0.83.
    for (const Case& c : {Case{0, 0xD4, 0x00, 0x5B}, Case{6, 0xDE, 0x44, 0xF2}, Case{7, 0xD4, 0x00, 0x5B},
             Case{-1, 0xD4, 0x00, 0x5B}}) {
        CommunitiesEmblem emblem;
        emblem.BackColor = c.index;
        emblem.IconColor = c.index;
        // Both colours get the same index, so the checks are shared out: red and green are read
        // from the background, blue and alpha from the icon.
        EXPECT_FLOAT_EQ(emblem.BackColorValue().r, c.red / 255.0f) << c.index;
        EXPECT_FLOAT_EQ(emblem.BackColorValue().g, c.green / 255.0f) << c.index;
        EXPECT_FLOAT_EQ(emblem.IconColorValue().b, c.blue / 255.0f) << c.index;
        EXPECT_FLOAT_EQ(emblem.IconColorValue().a, 1.0f) << c.index;
    }
}

TEST(CommunitiesEmblemTest, ARandomEmblemIsOneOfTheReadyOnes)
{
    // The choice is random, so it is drawn repeatedly. The comparison is by text, which means the
    // entries of RANDOM_EMBLEMS must be spelled just as GetServerData writes them.
    for (int i = 0; i < 30; ++i) {
        const std::string text = CommunitiesEmblem::GetRandom().GetServerData();
        EXPECT_NE(std::find(CommunitiesEmblem::RANDOM_EMBLEMS.begin(), CommunitiesEmblem::RANDOM_EMBLEMS.end(), text),
            CommunitiesEmblem::RANDOM_EMBLEMS.end())
            << text;
    }
}

TEST(CommunityParticipantTest, TheRightsFollowTheRoleAndTheOtherMembersRank)
{
    using R = CommunityParticipantRole;
    struct Case {
        R own;
        bool kicksElder, kicksColeader, promotesElder, promotesColeader, pins, answers, edits, awaits;
    };
    // Values stand in the order of the fields of Case. The co-leader row, for example, may kick
    // and promote an elder but not another co-leader, and may not pin messages.
    const Case cases[] = {
        {R::ROLE_LEADER, true, true, true, true, true, true, true, false},
        {R::ROLE_COLEADER, true, false, true, false, false, true, true, false},
        {R::ROLE_ELDER, false, false, false, false, false, true, false, false},
        {R::ROLE_PAWN, false, false, false, false, false, false, false, false},
        {R::ROLE_NONE, false, false, false, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        // Both pointers are null, so the rights have to be worked out from the two roles alone.
        const CommunityParticipant me(nullptr, nullptr, c.own);
        const int role = static_cast<int>(c.own);
        EXPECT_EQ(me.CanKick(R::ROLE_ELDER), c.kicksElder) << role;
        EXPECT_EQ(me.CanKick(R::ROLE_COLEADER), c.kicksColeader) << role;
        EXPECT_EQ(me.CanChangeRole(R::ROLE_ELDER), c.promotesElder) << role;
        EXPECT_EQ(me.CanChangeRole(R::ROLE_COLEADER), c.promotesColeader) << role;
        EXPECT_EQ(me.CanPinMessages(), c.pins) << role;
        EXPECT_EQ(me.CanAnswerInvites(), c.answers) << role;
        EXPECT_EQ(me.CanDeleteTask(), c.answers) << role;
        EXPECT_EQ(me.CanEditCommunity(), c.edits) << role;
        EXPECT_EQ(me.IsAwaitConfirm(), c.awaits) << role;
    }
}

} // namespace
