// GameBallManager — the balls: unlocking by best score and by stage, the thrown ball of a run,
// and the shower of newly unlocked balls on the main scene.
//
// A layer so that it can own the ball list popup's nodes and be the target of its callbacks.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/scene/Layer.h"

#include <string>
#include <vector>

class GameBallData;
class BallItem;

class GameBallManager : public engine::Layer {
public:
    static GameBallManager* getInstance();

    // the record: a fresh one loaded from the store replaces the previous one
    void                InitData();

    // the roster
    BallItem*           GetBallItem(int id) const;
    bool                IsOpenBall(int id) const;
    int                 GetSelectedBallId() const;
    int                 SetSelectBallId(int id);            // gives the previous id
    int                 GetNowBallCoin() const;
    std::string         GetImageBall(int id) const;
    std::string         GetImageBallForList(int id) const;
    int                 GetUnlockBallNum() const;
    bool                IsOpenBallAll() const;
    void                OpenAllBall();
    int                 GetUnlockAllBallPrice() const;
    bool                CheckBallBtnNoti() const { return false; }

    // a stage's balls
    bool                UnlockBallCheck(int stage, double bestScore);
    void                OpenFirstBallForStage(int stage);
    void                InitBallForStage(int stage);
    bool                SetBallIdForInGame(int stage, int score);
    int                 GetBestSelectBallId(int stage) const;
    bool                IsAllBestBall(int stage) const;

    // the next-ball hint of a run
    int                 GetNextBallId() const;
    int                 GetNextBestScore(int id) const;

    // the ceremony: every queued ball rains on node (null only empties the queue)
    void                BestBallCeremony(engine::Node* node);
    std::vector<std::string> GetCeremonyImages() const;

    static constexpr int kCeremonyWaves = 70;

    // the ball list popup (built with the ball and stage list popups)
    void                ShowBallListPopup(engine::Node* parent);
    void                CloseBallListPopup(engine::Ref* sender);

    GameBallData*       pGameBallData = nullptr;
    int                 nPrevSelectBallId = 1;

private:
                        GameBallManager() = default;

    std::vector<engine::RefPtr<engine::String>> arCeremony;   // small images of new balls, in unlock order
};
