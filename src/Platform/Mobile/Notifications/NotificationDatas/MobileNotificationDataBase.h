#pragma once
// One kind of local notification, built anew for every registration: its
// constructor reads the player's state and sets Time only when there is
// something to announce (0 means nothing).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UserMapObjectProduction;

class MobileNotificationDataBase {
public:
    MobileNotificationDataBase(int id, std::optional<int> parentId);
    virtual ~MobileNotificationDataBase() = default;

    virtual std::string Name() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }
    virtual std::string Key() const;
    virtual std::string Channel() const { return "General"; }
    virtual std::string Title() const;
    virtual std::string Text() const;
    virtual std::int64_t Time() const { return _time; }
    virtual void SetTime(std::int64_t time) { _time = time; }
    virtual std::string SmallIcon() const { return _smallIcon; }
    virtual void SetSmallIcon(std::string icon) { _smallIcon = std::move(icon); }
    virtual std::string BigIcon() const { return _bigIcon; }
    virtual void SetBigIcon(std::string icon) { _bigIcon = std::move(icon); }

    // The id of the preference record that switches the kind.
    int GroupId() const { return ParentId.value_or(Id); }
    // On without preferences or without the group's record.
    bool IsTurnedOn() const;

    const int Id;
    const std::optional<int> ParentId;

protected:
    // Time = now + the longest value; nothing for a value of 0 or less.
    void SetTimeIn(std::int64_t longest);
    static std::int64_t Now();
    // The longest time left of the objects' active slots; 0 without objects.
    static std::int64_t LongestTimeLeft(const std::vector<std::shared_ptr<UserMapObjectProduction>>& objects);
    // Name + "_title_" + variant and the localised Name + "_desc_" + variant.
    std::string VariantKey(int variant) const;
    std::string VariantText(int variant) const;

private:
    std::string _name = "notification_default";
    std::int64_t _time = 0;
    std::string _smallIcon = "general_small";
    std::string _bigIcon = "general";
};
