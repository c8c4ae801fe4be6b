// The stage's scrolling background: its layers, back to front, each looping at its own pace.
#include "state/GameStageManager.h"

#include "ui/GameHelper.h"

namespace {

struct BgLayer {
    const char* image;
    float       offset;   // added to the caller's base duration: larger scrolls slower
};

// file names are case-sensitive as drawn ("ground" in stages 1 to 3, "Ground" in stage 4)
constexpr BgLayer kStage1[] = {{"Bg_Game_01_Sky.png", 3},      {"Bg_Game_01_Cloud.png", 4},
                               {"Bg_Game_01_Mountain.png", 3}, {"Bg_Game_01_Tree.png", 2.2f},
                               {"Bg_Game_01_ground.png", 2}};
constexpr BgLayer kStage2[] = {{"Bg_Game_02_Sky.png", 5}, {"Bg_Game_02_stars.png", 4},
                               {"Bg_Game_02_mush.png", 2.5f}, {"Bg_Game_02_ground.png", 2}};
constexpr BgLayer kStage3[] = {{"Bg_Game_03_Sky.png", 5}, {"Bg_Game_03_Mountain.png", 4},
                               {"Bg_Game_03_Rocks.png", 2.5f}, {"Bg_Game_03_ground.png", 2}};
constexpr BgLayer kStage4[] = {{"Bg_Game_04_Sky.png", 5}, {"Bg_Game_04_Mountain.png", 4},
                               {"Bg_Game_04_Tree.png", 2.5f}, {"Bg_Game_04_Ground.png", 2}};

template <std::size_t N>
void AddLayers(const BgLayer (&layers)[N], engine::Node* node, std::vector<engine::Sprite*>& sprites, float base) {
    GameHelper* helper = GameHelper::getInstance();
    for (const BgLayer& layer : layers)
        helper->MakeBgMove(node, layer.image, base + layer.offset, sprites, Z_ORDER_BG);
}

} // namespace

void GameStageManager::MakeStageBgMove(engine::Node* node, std::vector<engine::Sprite*>& sprites, int stage,
                                       float base) {
    switch (stage) {
    case 1: AddLayers(kStage1, node, sprites, base); break;
    case 2: AddLayers(kStage2, node, sprites, base); break;
    case 3: AddLayers(kStage3, node, sprites, base); break;
    default: AddLayers(kStage4, node, sprites, base); break;
    }
}
