// GameBallManager — the balls: unlocking by best score and by stage, the thrown ball of a run,
// and the shower of newly unlocked balls on the main scene.
//
// A layer so that it can own the ball list popup's nodes and be the target of its callbacks.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <string>
#include <vector>

class GameBallData;
class BallItem;
class StageItem;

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

    // the ball list popup: a block per stage with its best score and its six balls, no buttons
    // besides close (balls are won, not chosen)
    void                ShowBallListPopup(engine::Node* parent);
    void                MakeBallList();
    void                MakeBallBlock(engine::Sprite* block, StageItem* stage);
    void                CloseBallListPopup(engine::Ref* sender);

    static constexpr int kTagBallBlock = 400;          // + stage id, in the list container
    static constexpr int kTagBallBlockBg = 210;        // in a block

    GameBallData*       pGameBallData = nullptr;
    int                 nPrevSelectBallId = 1;

    // the open popup: the scene under it and its frame, held until it closes; the list container,
    // valid while the frame is on the running scene
    engine::RefPtr<engine::Node>   pPopupParent;
    engine::RefPtr<engine::Sprite> pPopupBg;
    engine::Layer*                 pListLayer = nullptr;

private:
                        GameBallManager() = default;

    std::vector<engine::RefPtr<engine::String>> arCeremony;   // small images of new balls, in unlock order
};
