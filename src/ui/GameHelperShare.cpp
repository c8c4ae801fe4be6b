// GameHelper's share text and share reward.
#include "ui/GameHelper.h"

#include "common/GameConfig.h"
#include "common/OrvikCommon.h"

std::string GameHelper::MakeShareText() {
    OrvikCommon* common = OrvikCommon::getInstance();
    return "#quorvel " + common->GetStringFromKey("post_desc", "post_desc") + " Downlink: " +
           common->GetDownLink() + " #indiegame";
}

// one amount for the wallet and for the toast that announces it
int GameHelper::GetShareRewardGems() { return GameConfig::Get().Int("share.reward_gems", 10); }
