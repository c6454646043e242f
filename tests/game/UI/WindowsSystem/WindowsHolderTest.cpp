/*
 * Checks the table that leads from a window class name to its template path: single entries, the
 * strictness of the lookup and the form of every path.
 */
#include "UI/WindowsSystem/Components/WindowsHolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(WindowsHolderTest, ClassesResolveToTheirTemplatePaths)
{
    struct Case {
        std::string ClassName;
        std::string Path;
    };
    // Many of these paths do not follow from the class name: some add a subfolder, as for
    // EstateRestorerWindow, and some name another file, as OfferAchievExtencionWindow leads to
    // OfferAchievExtWindow.
    const std::vector<Case> cases{
        {"InfoScreen", "Windows/InfoScreen"},
        {"AcademyNotAvailableWindow", "Windows/Meta2/AcademyNotAvailableWindow"},
        {"DeleteUidConfirmScreen", "Windows/DeleteUidConfirmScreenNEWINTER"},
        {"StoryOfferMeta1Window", "StoryOffers/workshop/StoryOfferWorkshopWindow"},
        {"StoryOfferCircusWindow", "StoryOffers/circus/StoryOfferCircusWindow"},
        {"EstateRestorerWindow", "Windows/Estate/Restorer/EstateRestorerWindow"},
        {"FW2FrameTutor", "Windows/FW2/FW2Tutor"},
        {"FW5FrameTutor", "Windows/FW5/FW5FrameTutor"},
        {"OfferWindowFW6", "Windows/FW6/OfferWindowFW6"},
        {"OfferAchievExtencionWindow", "Windows/OfferAchievExtWindow"},
        {"BeautySalonWindow", "Windows/PartyBeautySalonWindow"},
        {"PvpRatingWindow", "Windows/PVPRatingWindow"},
        {"PVPAirshipWindowTutor", "Windows/PVPAirshipWindowTutor"},
        {"PartySPAWindow", "Windows/Party/PartySPAWindow"},
        {"StoryCompleteWindow", "Windows/StoryCompleteWindow"},
        {"StoryCompleteWithDecorWindow", "Windows/Story/StoryCompleteWithDecorWindow"},
        {"ZooLockWindow", "Windows/ZooLockWindow"},
    };
    for (const Case& c : cases) {
        const std::string* path = WindowsHolder::PathOf(c.ClassName);
        ASSERT_NE(path, nullptr) << c.ClassName;
        EXPECT_EQ(*path, c.Path) << c.ClassName;
    }
}

TEST(WindowsHolderTest, LookupIsByExactClass)
{
    // The count is fixed, so adding or removing an entry in the table means changing it here.
    EXPECT_EQ(WindowsHolder::Windows().size(), 317u);
    // Another letter case, a longer name and an empty name find nothing, and neither does the base
    // class.
    for (const char* missing : {"AbstractWindow", "infoscreen", "InfoScreenX", ""}) {
        EXPECT_EQ(WindowsHolder::PathOf(missing), nullptr) << missing;
    }
}

TEST(WindowsHolderTest, EveryPathIsRelativeWithoutExtension)
{
    for (const auto& [className, path] : WindowsHolder::Windows()) {
        EXPECT_TRUE(path.starts_with("Windows/") || path.starts_with("StoryOffers/")) << className;
        // A dot is refused anywhere in the path, which also rules out steps to a parent folder.
        EXPECT_EQ(path.find('.'), std::string::npos) << className;
        EXPECT_EQ(path.find('\\'), std::string::npos) << className;
    }
}
