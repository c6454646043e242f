#include "User/UserRecordSections.h"

#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/Areas/Areas.h"
#include "User/DynamicStatic.h"
#include "User/MobileCode/UserMobileCode.h"
#include "User/UserData.h"
#include "User/UserItems.h"

void UserRecordSections::Apply(UserData& user, const ServerUser& record)
{
    for (Section section : Order) {
        section(user, record);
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
