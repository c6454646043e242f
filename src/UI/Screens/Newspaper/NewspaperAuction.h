#pragma once
// The newspaper's advert auction: the community advertised now, the highest
// bidder, the time left and the bid button. The column refills itself on every
// newspaper update and, when a drop box changes (an outbid refund), asks for
// the newspaper again.

#include "Network/Queries/ServerObjects/Newspaper/ServerNewspaperAuction.h"

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class BasicButton;
class CommunityBySearch;
class CommunityEmblemView;

class NewspaperAuction : public engine::Component {
public:
    // The column on that node, made once; null without the node.
    static NewspaperAuction* On(engine::GameObject* node);
    // "02:03:04" for the hours within the day, the minutes and the seconds.
    static std::string DayTime(std::int64_t seconds);

    ~NewspaperAuction() override;

    void Init();
    void Bid();
    void UpdateAucButton();
    void UpdateTime();
    void UpdateAucLeader();
    void DrawStaticLocalizedText();
    void CheckRefund();
    void UpdateNewspaper();
    void ShowBetMessage(const std::string& text, float delay);
    void PlayBidSound();
    void DispatchSomeWindowAction();
    // Goes to the community; a gate window that builds the community building closes the newspaper.
    void OpenAdCommunity(const std::string& id);

    engine::Handle<engine::Text> article, clan, clanName, header, LFM, aucLeader, aucLeaderName, aucBtnText, aucBtnValue,
        noAucBtnText, timerText, timerValueText, aucLeaderLayer2;
    engine::Handle<CommunityEmblemView> aucLeaderEmblem, clanEmblem;
    engine::Handle<BasicButton> aucBtn, adBtn, aucLeaderLayer1Btn;
    engine::Handle<engine::GameObject> aucLeaderLayer1;
    engine::Event<> closeNewspaper;
    bool madeBid = false;
    ServerNewspaperAuction auc;

protected:
    void Start() override;

private:
    void Wire(engine::Disposable& click, BasicButton* button, const std::shared_ptr<CommunityBySearch>& community);

    std::shared_ptr<CommunityBySearch> _shown, _leader;
    engine::Disposable _timer, _bidClick, _adClick, _leaderClick, _onNewspaper, _onDropBox, _betMessage;
};
