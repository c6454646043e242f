#pragma once
// A feature that is not in the game yet: a title, a description (with the
// level it needs, when it needs one), a picture and an "ok" button.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <string>
#include <string_view>

class ComingSoonWindow : public AbstractWindow {
public:
    // The picture folder.
    static constexpr std::string_view PATH = "img/need_level/";

    static void OfEstate(int areaId);
    static void OfHelicopterBase();
    // The story-offer plot without an offer: the level the story islands need, else what the next chapter brings.
    static void OfStoryOffer();

    // The description takes `needLevel` as its parameter when it is 0 or more;
    // otherwise it is localised without one, or shown unchanged without `needLocalize`.
    void Init(const std::string& titleKey, const std::string& descKey, const std::string& imgName,
        const std::string& refer, int needLevel, bool needLocalize);

    std::optional<ServerLogsParams> LogParams() const override;

    const std::string& Referrer() const { return referrer; }
    const std::string& PicturePath() const { return _picturePath; }

private:
    static void Open(const std::string& titleKey, const std::string& descKey, const std::string& imgName,
        const std::string& refer, int needLevel = -1, bool needLocalize = true);

    std::string referrer;
    std::string _picturePath;
};
