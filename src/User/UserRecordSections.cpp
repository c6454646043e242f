#include "User/UserRecordSections.h"

#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/Areas/Areas.h"
#include "User/DynamicStatic.h"
#include "User/MobileCode/UserMobileCode.h"
#include "User/Sockets/UserChannels.h"
#include "User/Sockets/UserSockets.h"
#include "User/UserActions.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"

void UserRecordSections::Apply(UserData& user, const ServerUser& record)
{
    for (Section section : Order) {
        section(user, record);
    }
}

void UserRecordSections::ApplySettings(UserData& user, const ServerUser& record)
{
    if (user.Settings != nullptr) {
        user.Settings->Update(record.Settings ? &*record.Settings : nullptr);
    }
}

void UserRecordSections::ApplyItems(UserData& user, const ServerUser& record)
{
    if (user.Items == nullptr) {
        return;
    }
    user.Items->Update(record.Items ? &*record.Items : nullptr, Areas::FARM);
    user.Items->UpdateAreaItems(record.AreaItems ? &*record.AreaItems : nullptr);
}

void UserRecordSections::ApplyActions(UserData& user, const ServerUser& record)
{
    if (user.Actions != nullptr) {
        user.Actions->Update(record.Actions ? &*record.Actions : nullptr);
    }
}

void UserRecordSections::ApplyMobileCode(UserData& user, const ServerUser& record)
{
    if (user.MobileCode != nullptr) {
        user.MobileCode->Update(record.MobileCode);
    }
}

void UserRecordSections::ApplyDynamicStatic(UserData& user, const ServerUser& record)
{
    if (user.DynamicStatic != nullptr) {
        user.DynamicStatic->Update(record.DynamicContracts, record.DynamicItems);
    }
}

void UserRecordSections::ApplyChannels(UserData& user, const ServerUser& record)
{
    if (!record.Channels) {
        return;
    }
    if (user.Channels == nullptr) {
        user.Channels = std::make_shared<UserChannels>(user);
    }
    user.Channels->Update(record.Channels);
    if (user.IsCurrent() && user.Sockets != nullptr) {
        user.Sockets->Subscribe(user.Channels->All);
    }
}
