/*
 * Copies the shared settings field by field; a setting added to the request must be copied here
 * too, or it goes out with its default.
 */
#include "Network/Queries/Operations/Api/Community/CommunitySettingsRequest.h"

void CommunitySettingsRequest::CopySettings(const CommunityData& community)
{
    Name = community.Name;
    Description = community.Description;
    Type = community.Type;
    MinLevel = community.MinLevel;
    Emblem = community.Emblem;
    Lang = community.Lang;
    Protocol = community.Protocol;
}
