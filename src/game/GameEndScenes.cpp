// Game: the comic scene played once the score of a run is recorded, chosen by number (6 to 17),
// and the timer of the share screenshot taken in the middle of it.
#include "game/Game.h"

#include "common/OrvikCommon.h"
#include "game/GameEndSceneParts.h"

#include <optional>
#include <vector>

namespace {
using Start = BallRoll::Start;
using Travel = BallRoll::Travel;

constexpr float kPlainShotDelay = 0.8f;     // an unknown number plays nothing but still shoots

// one scene: its blocks play in this order, which is the order of their random draws
struct EndScene {
    int                         kind;
    float                       shotDelay;
    std::vector<BallRoll>       balls = {};
    bool                        backByDraw = false;     // which runners return is drawn after the balls
    std::optional<RunnersBack>  back = std::nullopt;
    std::optional<OtherPair>    pair = std::nullopt;
    std::optional<Parade>       parade = std::nullopt;
};

const std::vector<EndScene>& Scenes() {
    static const std::vector<EndScene> scenes = {
        {.kind = 6, .shotDelay = 0.8f,
         .balls = {{.start = Start::Right, .seconds = 1.5f, .travel = Travel::OffField, .removed = true}}},
        {.kind = 7, .shotDelay = 0.8f,
         .balls = {{.start = Start::Stream, .seconds = 2.5f, .travel = Travel::OffField, .removed = true}}},
        {.kind = 8, .shotDelay = 0.85f, .balls = {{.seconds = 1.5f}}, .backByDraw = true},
        {.kind = 9, .shotDelay = 1.1f, .balls = {{.seconds = 1.5f}}, .back = RunnersBack{},
         .parade = Parade{}},
        {.kind = 10, .shotDelay = 1.1f, .balls = {{.seconds = 1.0f, .travel = Travel::HalfWay}},
         .back = RunnersBack{.pause = 0.55f, .seconds = 1.5f},
         .parade = Parade{.rightward = false, .widthsOut = 0.5f, .pause = 0.55f, .seconds = 1.5f}},
        {.kind = 11, .shotDelay = 1.1f, .balls = {{.big = true, .pause = 0.6f, .seconds = 1.0f}},
         .back = RunnersBack{.seconds = 0.6f},
         .parade = Parade{.most = 6, .widthsOut = 0, .pause = 0.3f, .seconds = 0.8f}},
        {.kind = 12, .shotDelay = 0.8f,
         .balls = {{.big = true, .start = Start::Right, .seconds = 1.5f, .travel = Travel::OffField}}},
        {.kind = 13, .shotDelay = 0.8f, .pair = OtherPair{}},
        {.kind = 14, .shotDelay = 0.91f, .pair = OtherPair{},
         .parade = Parade{.rightward = false, .first = 0, .spreadByWidth = true, .beyond = 0, .hop = true}},
        {.kind = 16, .shotDelay = 1.0f, .balls = {{.turnSeconds = 1.0f, .seconds = 1.0f, .travel = Travel::HalfWay}},
         .back = RunnersBack{.pause = 0.55f, .seconds = 1.5f}, .pair = OtherPair{.pause = 0.5f, .seconds = 1.5f}},
        {.kind = 17, .shotDelay = 0.8f,
         .balls = {{.seconds = 1.25f, .travel = Travel::HalfWay},
                   {.big = true, .start = Start::Right, .seconds = 3.0f, .travel = Travel::OffField}}},
    };
    return scenes;
}

const EndScene* SceneFor(int kind) {
    if (kind == 15) kind = 14;      // one scene under two numbers: it comes twice as often
    for (const EndScene& scene : Scenes())
        if (scene.kind == kind) return &scene;
    return nullptr;
}

// b = R(1, 10): 8 and up the lower runner, 6 or 7 the upper, else both
RunnersBack DrawnBack() {
    const int b = OrvikCommon::getInstance()->GetRandom(1, 10);
    if (b >= 8) return {.upper = false, .seconds = 1.5f};
    if (b >= 6) return {.lower = false};
    return {};
}

void Play(Game& game, const EndScene& scene) {
    for (const BallRoll& roll : scene.balls) RollBall(game, roll);
    if (scene.backByDraw) BringRunnersBack(game, DrawnBack());
    else if (scene.back) BringRunnersBack(game, *scene.back);
    if (scene.pair) RunOtherPair(game, *scene.pair);
    if (scene.parade) MarchParade(game, *scene.parade);
}
}

void Game::AfterGameOver(int kind) {
    const EndScene* scene = SceneFor(kind);
    if (scene) Play(*this, *scene);
    scheduleOnce([this](float t) { RealScreenShot(t); }, scene ? scene->shotDelay : kPlainShotDelay, "RealScreenShot");
}
