// TopLayer — the strip along the top of the main and game scenes: the wallet, the day or best
// score, the corner menu, and the one-second heartbeat.
//
// Each scene adds one at z 7000 and records it in GameHelper; every change of the wallet ends with
// Update_Money.
#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Label;
class Menu;
class Ref;
class Sprite;
}

class TopLayer : public engine::Layer {
public:
    // where a bar's text goes, in the bar's units: centred on centreX and never wider than width; the art
    // leaves that well clear of the bar's icon, and a longer text shrinks about the same centre
    struct TextArea {
        float centreX;
        float width;
    };
    static constexpr TextArea kCoinArea{72, 72};
    static constexpr TextArea kGemArea{62, 64};
    static constexpr TextArea kDayArea{57, 54};

    // building: the menus, the bars, then the heartbeat
    static TopLayer*    create();
    bool                init() override;

    // the main scene's corner menu (true) or the game's pause button (false)
    void                Show_TopMenu(bool main);

    // refresh the coin, gem and day labels after a change of the wallet or the stages
    void                Update_Money();
    // "Day N" while the main scene is current and a stage is still locked, else "Best:" and the score
    static std::string  MakeDayText();

    // the corner buttons
    void                TouchSetting(engine::Ref* sender);
    void                TouchShare(engine::Ref* sender);
    void                TouchRank(engine::Ref* sender);
    void                TouchCloud(engine::Ref* sender);
    void                TouchPause(engine::Ref* sender);

    // the heartbeat, every second while the engine runs
    void                controll_time(float elapsed);

    // nodes, in building order; the coin label is null until the bars exist
    engine::Menu*       pMainMenu = nullptr;
    engine::Menu*       pGameMenu = nullptr;
    engine::Sprite*     pGoldBar = nullptr;
    engine::Sprite*     pJewelBar = nullptr;
    engine::Sprite*     pDayBar = nullptr;
    engine::Label*      pCoinLabel = nullptr;
    engine::Label*      pGemLabel = nullptr;
    engine::Label*      pDayLabel = nullptr;

private:
    void                Make_TopMenu_Box();
    void                Make_Money_Box();
};
