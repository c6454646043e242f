#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Player/SubmarineGamePlayer.h"

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItem.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Player/SubmarineConstructor.h"

#include "Static/MiniGames/SubmarineElementLevel.h"
#include "User/MiniGames/IUserSubmarineData.h"

#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/Physics2D.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

int SubmarineConstructor::GetVisibleLevelByUpgradeLevel(float progress)
{
    return std::max(1, static_cast<int>(std::ceil(progress * 3.0f)));
}

std::string SubmarineConstructor::GetPartName(const std::string& prefix, float progress)
{
    return prefix + std::to_string(GetVisibleLevelByUpgradeLevel(progress));
}

void SubmarineGamePlayer::Init(const IUserSubmarineData* data)
{
    _userSubmarineData = data;
    if (data != nullptr) {
        Draw();
    }
}

void SubmarineGamePlayer::Draw()
{
    PlayIdleAnimLooped();
    if (_upgradedBoxCollider == nullptr || _userSubmarineData == nullptr) {
        return;
    }
    const auto periscope = _userSubmarineData->GetUpgradePeriscope();
    const float growth = 1.0f + static_cast<float>(periscope ? periscope->Value() : 0) / 100.0f;
    _upgradedBoxCollider->SetSize(_upgradedBoxCollider->Size() * growth);
}

void SubmarineGamePlayer::SetAngleDegrees(double angle)
{
    GetTransform().SetLocalRotation(std::isnan(angle) ? 0.0f : static_cast<float>(angle));
}

float SubmarineGamePlayer::AngleDegrees() const { return GetTransform().LocalRotation(); }

bool SubmarineGamePlayer::Intersects(SubmarineGameItem& item) const
{
    const engine::BoxCollider2D* box = item.NeedNormalPlayerCollisionBounds() ? _normalBoxCollider : _upgradedBoxCollider;
    return box != nullptr && item.GetCollisionBounds() != nullptr && engine::Physics2D::Overlaps(*box, *item.GetCollisionBounds());
}

bool SubmarineGamePlayer::Intersects(const engine::Collider2D& collider) const
{
    return _normalBoxCollider != nullptr && engine::Physics2D::Overlaps(*_normalBoxCollider, collider);
}
