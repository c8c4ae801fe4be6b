/*
 * Answers questions about the balls from one loaded record and changes which are open and which is
 * selected. UnlockBallCheck opens balls by stage and best score and queues their images in
 * arCeremony, which BestBallCeremony later shows and empties. OpenAllBall saves the record itself;
 * the other changes here stay in memory until it is saved elsewhere. Before InitData the lookups
 * find nothing and the selected ball is 1.
 */
#include "state/GameBallManager.h"

#include "data/GameBallData.h"
#include "state/ManagerSupport.h"
#include "state/RecordLists.h"

GameBallManager* GameBallManager::getInstance() {
    // The static's initializer runs once, on the first call, so init() is not repeated; the
    // manager is never deleted.
    static GameBallManager* const instance = [] {
        auto* manager = new GameBallManager();
        manager->init();   // a layer the size of the screen, never added to one
        return manager;
    }();
    return instance;
}

void GameBallManager::InitData() {
    ReplaceRecord(pGameBallData, "BALL_D");
}

BallItem* GameBallManager::GetBallItem(int id) const {
    if (!pGameBallData) return nullptr;
    for (BallItem* ball : Items<BallItem>(pGameBallData->arBallList))
        if (ball->nBallId == id) return ball;
    return nullptr;
}

bool GameBallManager::IsOpenBall(int id) const {
    const BallItem* ball = GetBallItem(id);
    return ball && ball->bIsOpen;
}

int GameBallManager::GetSelectedBallId() const { return pGameBallData ? pGameBallData->nSelectBall : 1; }

// The id is stored unchecked, so it may name no ball; GetNowBallCoin then reports it and pays 0.
// Without a record nothing changes and the last remembered id is returned.
int GameBallManager::SetSelectBallId(int id) {
    if (!pGameBallData) return nPrevSelectBallId;
    nPrevSelectBallId = pGameBallData->nSelectBall;
    pGameBallData->nSelectBall = id;
    return nPrevSelectBallId;
}

int GameBallManager::GetNowBallCoin() const {
    const BallItem* ball = GetBallItem(GetSelectedBallId());
    if (!ball) {
        ReportMissing("ball", std::to_string(GetSelectedBallId()));
        return 0;
    }
    // The payout is twice the stored value: a BALL_COIN of 3 gives 6.
    return 2 * ball->BALL_COIN;
}

std::string GameBallManager::GetImageBall(int id) const { return "Ball" + std::to_string(id) + "_S.png"; }

std::string GameBallManager::GetImageBallForList(int id) const { return "Ball" + std::to_string(id) + "_B.png"; }

// Counts the balls still locked, not the unlocked ones. Without a record that is 0, so
// IsOpenBallAll answers true.
int GameBallManager::GetUnlockBallNum() const {
    int locked = 0;
    if (pGameBallData)
        for (const BallItem* ball : Items<BallItem>(pGameBallData->arBallList))
            if (!ball->bIsOpen) ++locked;
    return locked;
}

bool GameBallManager::IsOpenBallAll() const { return GetUnlockBallNum() == 0; }

void GameBallManager::OpenAllBall() {
    if (!pGameBallData) return;
    for (BallItem* ball : Items<BallItem>(pGameBallData->arBallList)) ball->bIsOpen = true;
    pGameBallData->SaveData();
}

// Four locked balls cost 120. OpenAllBall brings this to 0, so the price has to be read before
// opening.
int GameBallManager::GetUnlockAllBallPrice() const { return 30 * GetUnlockBallNum(); }

bool GameBallManager::UnlockBallCheck(int stage, double bestScore) {
    if (!pGameBallData) return false;
    bool opened = false;
    for (BallItem* ball : Items<BallItem>(pGameBallData->arBallList)) {
        // Reaching the threshold is enough, and one call can open several: a best of 120 opens
        // thresholds 50 and 100 but not 150. Balls already open are passed over, so they are not
        // queued twice.
        if (ball->BALL_STAGE != stage || ball->bIsOpen || ball->BALL_THRESHOLD > bestScore) continue;
        ball->bIsOpen = true;
        arCeremony.emplace_back(engine::String::create(GetImageBall(ball->nBallId)));
        opened = true;
    }
    return opened;
}

// Opens the balls that need no score, without queueing a ceremony for them.
void GameBallManager::OpenFirstBallForStage(int stage) {
    if (!pGameBallData) return;
    for (BallItem* ball : Items<BallItem>(pGameBallData->arBallList))
        if (ball->BALL_STAGE == stage && ball->BALL_THRESHOLD == 0) ball->bIsOpen = true;
}

void GameBallManager::InitBallForStage(int stage) {
    if (!pGameBallData) return;
    for (const BallItem* ball : Items<BallItem>(pGameBallData->arBallList)) {
        if (ball->BALL_STAGE == stage && ball->BALL_THRESHOLD == 0) {
            // Takes the first such ball in list order, open or not; a stage without one keeps the
            // current selection.
            SetSelectBallId(ball->nBallId);
            return;
        }
    }
}

bool GameBallManager::SetBallIdForInGame(int stage, int score) {
    if (!pGameBallData) return false;
    for (const BallItem* ball : Items<BallItem>(pGameBallData->arBallList)) {
        // The score must equal the threshold: with a threshold of 50, both 49 and 51 leave the
        // selection alone. The open flag plays no part.
        if (ball->BALL_STAGE == stage && ball->BALL_THRESHOLD == score) {
            SetSelectBallId(ball->nBallId);
            return true;
        }
    }
    return false;
}

// Picks the open ball with the highest threshold, the later one on a tie. When the stage has none
// open, the current selection is the answer.
int GameBallManager::GetBestSelectBallId(int stage) const {
    const BallItem* best = nullptr;
    if (pGameBallData)
        for (const BallItem* ball : Items<BallItem>(pGameBallData->arBallList))
            if (ball->BALL_STAGE == stage && ball->bIsOpen && (!best || ball->BALL_THRESHOLD >= best->BALL_THRESHOLD))
                best = ball;
    return best ? best->nBallId : GetSelectedBallId();
}

bool GameBallManager::IsAllBestBall(int stage) const {
    if (!pGameBallData) return false;
    for (const BallItem* ball : Items<BallItem>(pGameBallData->arBallList))
        if (ball->BALL_STAGE == stage && !ball->bIsOpen) return false;
    // Also reached when the stage has no balls at all.
    return true;
}

// Simply the following id, which may not exist; GetNextBestScore reports such an id and gives 0.
int GameBallManager::GetNextBallId() const { return GetSelectedBallId() + 1; }

int GameBallManager::GetNextBestScore(int id) const {
    const BallItem* ball = GetBallItem(id);
    if (!ball) {
        ReportMissing("ball", std::to_string(id));
        return 0;
    }
    return ball->BALL_THRESHOLD;
}

std::vector<std::string> GameBallManager::GetCeremonyImages() const {
    std::vector<std::string> images;
    for (const auto& image : arCeremony) images.push_back(image->getString());
    return images;
}
