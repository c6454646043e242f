#include "User/UserRecordSections.h"

#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/Bank/UserBank.h"
#include "Static/Areas/Areas.h"
#include "User/DynamicStatic.h"
#include "User/MobileCode/UserMobileCode.h"
#include "User/Sockets/UserChannels.h"
#include "User/Sockets/UserSockets.h"
#include "User/Stats/UserStats.h"
#include "User/UserActions.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSawmillStorage.h"
#include "User/UserSettings.h"
#include "User/UserStorageBookmarks.h"

#include <stdexcept>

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

void UserRecordSections::ApplyBank(UserData& user, const ServerUser& record)
{
    if (user.Bank == nullptr) {
        return;
    }
    try {
        user.Bank->Update(record.Bank);
    } catch (const std::runtime_error&) {
        // Already logged; stopping here would leave the answer half applied and its batch unanswered.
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

void UserRecordSections::ApplyStorageBookmarks(UserData& user, const ServerUser& record)
{
    if (user.StorageBookmarks != nullptr) {
        user.StorageBookmarks->Update(record.StorageBookmarks ? &*record.StorageBookmarks : nullptr);
    }
}

void UserRecordSections::ApplySawmillItems(UserData& user, const ServerUser& record)
{
    if (user.UserSawmillStorage != nullptr) {
        user.UserSawmillStorage->Update(record.SawmillItems ? &*record.SawmillItems : nullptr);
    }
}

void UserRecordSections::ApplyStats(UserData& user, const ServerUser& record)
{
    if (user.Stats != nullptr) {
        user.Stats->Update(record.Stats ? &*record.Stats : nullptr);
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
