// GameStageManager — the four stages: opening by day count or for gems, selection, and the
// names, score keys, enemy images and scrolling backgrounds that come with a stage.
//
// A layer so that it can own the stage list popup's nodes and be the target of its callbacks.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <string>
#include <vector>

namespace engine { class Array; }
class GameStageData;
class StageItem;

class GameStageManager : public engine::Layer {
public:
    static GameStageManager* getInstance();

    // the record: a fresh one loaded from the store replaces the previous one
    void                InitData();

    // the roster
    StageItem*          GetStageItem(int id) const;
    engine::Array*      GetStageList() const;
    int                 GetSelectedStageId() const;
    void                SetSelectStageId(int id);
    bool                IsOpenStage(int id) const;
    bool                CheckStageBtnNoti() const;

    // what a stage brings
    std::string         GetStageNameKey(int id) const;
    std::string         GetStageScoreKey(int id) const;
    std::string         GetStageImgForEnemy(int stage, int kind) const;
    int                 GetStagePrice(int id) const;    // gems to open it before its day

    // opening by the days played
    void                StageOpenByDay();

    // the stage's scrolling layers, back to front; sprites go into the caller's list
    void                MakeStageBgMove(engine::Node* node, std::vector<engine::Sprite*>& sprites, int stage,
                                        float base);

    // menu callbacks of the stage list popup (the sender's tag is the stage id)
    void                SelectStage(engine::Ref* sender);
    void                BuyStage(engine::Ref* sender);

    // the stage list popup: a block per stage with its picture, enemies, day boxes and a select,
    // selected or buy button; a choice rebuilds only the two blocks it changes
    void                ShowStageListPopup(engine::Node* parent);
    void                MakeStageList();
    void                MakeStageBlock(engine::Sprite* block, StageItem* stage);
    void                UpdateStageBlock();
    void                CloseStageListPopup(engine::Ref* sender);

    static constexpr int kTagStageBlock = 300;          // + stage id, in the list container
    static constexpr int kTagStageBlockBg = 220;        // in a block

    GameStageData*      pGameStageData = nullptr;
    int                 nPrevSelectStageId = 1;
    bool                bStageChanged = false;      // the popup's close rebuilds the main background

    // the open popup: the scene under it and its frame, held until it closes; the list container,
    // valid while the frame is on the running scene
    engine::RefPtr<engine::Node>   pPopupParent;
    engine::RefPtr<engine::Sprite> pPopupBg;
    engine::Layer*                 pListLayer = nullptr;

private:
                        GameStageManager() = default;
};
