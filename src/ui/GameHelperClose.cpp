// GameHelper's dismiss of the kit popups (notify, select, nudges, revive) and the tag check of the
// Back key.
#include "ui/GameHelper.h"

#include "common/OrvikCommon.h"
#include "data/GameData.h"
#include "data/MoneyData.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "state/MoneyManager.h"
#include "ui/PopupKit.h"
#include "ui/SceneSteps.h"
#include "ui/TopLayer.h"

namespace {
using PopupKit::kTagDismissPaused;
using PopupKit::kTagKitPopup;
constexpr float kRewardToastSeconds = 2.0f;
}

void GameHelper::ClosePopup(engine::Ref* sender) {
    OrvikCommon::getInstance()->PlayEffect("btn.mp3", 1.0f);
    const auto* button = dynamic_cast<engine::Node*>(sender);
    if (button && button->getTag() == kTagDismissPaused) engine::Director::getInstance()->resume();

    engine::Node* const on = RemoveKitPopup(sender);
    bPopupOpen = false;

    if (bShareRewardPending) {
        bShareRewardPending = false;
        const int gems = GetShareRewardGems();
        MoneyManager::getInstance()->AddCash(gems);
        GameData::getInstance()->SaveTogether({MoneyManager::getInstance()->pMoneyData});
        if (pTopLayer) pTopLayer->Update_Money();
        if (on) {
            const std::string english = "Thanks for sharing! +" + std::to_string(gems) + " gems";
            ToastPopup(on, OrvikCommon::getInstance()->GetStringFromKey("share_reward", english),
                       kRewardToastSeconds);
        }
    }

    if (bReviveVideoPending) {
        // the player declined the revive: the run ends
        bReviveVideoPending = false;
        if (pGameScene) {
            SceneSteps::Get().resumeGame(pGameScene);
            SceneSteps::Get().gameOver(pGameScene);
        }
    }
}

// the button's own popup, wherever it was built: the popup parent may have moved on since (the
// intro's sign-in takes the new scene while its first nudge is open)
engine::Node* GameHelper::RemoveKitPopup(engine::Ref* sender) {
    engine::Node* const popup = PopupKit::KitPopupAround(dynamic_cast<engine::Node*>(sender));
    if (!popup) {
        if (pPopupParent) pPopupParent->removeChildByTag(kTagKitPopup);
        return pPopupParent;
    }
    engine::Node* const on = popup->getParent();
    popup->removeFromParent();
    return on;
}

bool GameHelper::CheckTagShowing(engine::Node* node, int tag) {
    if (!node) return false;
    engine::Node* child = node->getChildByTag(tag);
    if (!child) return false;
    node->removeChild(child);
    return true;
}
