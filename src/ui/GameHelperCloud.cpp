// GameHelper's cloud copy: upload, download polled by the top bar, restore.
#include "ui/GameHelper.h"

#include "common/OrvikCommon.h"
#include "data/AdData.h"
#include "data/CloudText.h"
#include "data/CoolTimeData.h"
#include "data/GameBallData.h"
#include "data/GameHelperData.h"
#include "data/GameHeroData.h"
#include "data/GameStageData.h"
#include "data/MoneyData.h"
#include "data/ScoreData.h"
#include "engine/base/Log.h"
#include "state/AdManager.h"
#include "platform/HostCalls.h"
#include "state/CoolTimeManager.h"
#include "state/GameBallManager.h"
#include "state/GameHeroManager.h"
#include "state/GameStageManager.h"
#include "state/MoneyManager.h"
#include "state/ScoreManager.h"
#include "ui/SceneSteps.h"

namespace {

// Upload turns eight records into one text and hands it to the host. Download takes several steps:
// a request raises bCloudLoadPending, a repeated check asks the host until it answers "1", and
// then the text is fetched, restored into the records and followed by a change to the intro scene.
// Both directions take their records from the same list, so writing and reading agree on their
// order.
constexpr const char* kNothingData = "nothing_data";

// the records in the order of the cloud text
CloudText::Records CloudRecords() {
    return {
        AdManager::getInstance()->pAdData,
        MoneyManager::getInstance()->pMoneyData,
        ScoreManager::getInstance()->pScoreData,
        CoolTimeManager::getInstance()->pCoolTimeData,
        GameHeroManager::getInstance()->pGameHeroData,
        GameBallManager::getInstance()->pGameBallData,
        GameStageManager::getInstance()->pGameStageData,
        GameHelper::getInstance()->pGameHelperData,
    };
}

} // namespace

void GameHelper::SaveDataForCloud() {
    // Saving comes first because Make fails when a record is not in the store.
    SceneSteps::Get().saveAll();
    const std::optional<std::string> text = CloudText::Make(CloudRecords());
    if (!text) {
        // an incomplete copy would later fail to restore: send none
        engine::log("CLOUD_SAVE not sent: a record is not in the store");
        return;
    }
    engine::logDebug("CLOUD_SAVE save go : %s", text->c_str());
    HostCallVoid(HostMethods::SaveDataForCloud, {*text});
}

void GameHelper::LoadDataForCloud() {
    bCloudLoadPending = true;
    HostCallVoid(HostMethods::LoadDataForCloud);
}

void GameHelper::CheckLoadDataForCloud() {
    if (!bCloudLoadPending) return;
    // The fallback "0" counts as not ready, so the request stays pending and the next check asks
    // again.
    const std::string answer = HostCallString(HostMethods::CheckLoadDataForCloud, {}, "0");
    engine::logDebug("CheckLoadDataForCloud %s", answer.c_str());
    if (answer != "1") return;
    // Cleared before the text is fetched, so one request leads to one restore attempt; after a
    // missing or rejected text, another try needs a new LoadDataForCloud.
    bCloudLoadPending = false;
    LoadDataSuccess();
    OrvikCommon::getInstance()->HideSystemLoadingUI();
}

void GameHelper::LoadDataSuccess() {
    const std::string text = HostCallString(HostMethods::LoadDataSuccess, {}, kNothingData);
    if (text == kNothingData) return;
    engine::logDebug("CLOUD_SAVE load sucess : %s", text.c_str());
    if (!CloudText::Restore(text, CloudRecords())) return;     // the stored records stay, and the scene
    // Reached only after a successful restore, and done before the intro scene replaces the
    // current one.
    SceneSteps::Get().reloadRecords();
    ReplaceWithIntroScene();
}
