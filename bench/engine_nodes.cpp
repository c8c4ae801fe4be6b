// Stepping many nodes with running actions through whole frames of the director: actions that run
// on, and actions that come and go every frame as a game's effects do.
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

using namespace engine;

namespace {

// a fresh director running an empty scene of the game's design size
Scene* FreshScene() {
    Director* director = Director::getInstance();
    director->reset();
    director->setDesignResolutionSize(394, 700);
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    return scene;
}

// `count` nodes spread over the scene, each running what `steps` makes for ever
std::vector<Node*> MovingNodes(Scene* scene, int count, const std::function<ActionInterval*()>& steps) {
    std::vector<Node*> nodes;
    for (int i = 0; i < count; ++i) {
        Node* node = Node::create();
        node->setPosition(static_cast<float>(i % 394), static_cast<float>(i % 700));
        node->runAction(RepeatForever::create(steps()));
        scene->addChild(node);
        nodes.push_back(node);
    }
    return nodes;
}

} // namespace

static void BM_FrameWithMovingNodes(benchmark::State& state) {
    Director* director = Director::getInstance();
    const int count = static_cast<int>(state.range(0));
    MovingNodes(FreshScene(), count, [] {
        return Sequence::create(
            {MoveBy::create(0.5f, {20, 10}), RotateBy::create(0.25f, 90), MoveBy::create(0.5f, {-20, -10})});
    });
    director->mainLoop(1.0f / 60);
    for (auto _ : state) director->mainLoop(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * count);
    director->reset();
}
BENCHMARK(BM_FrameWithMovingNodes)->Arg(1000)->Unit(benchmark::kMicrosecond);

// the same nodes, and each frame a few of them start a short effect that ends a few frames later
static void BM_FrameWithEffectsComingAndGoing(benchmark::State& state) {
    Director* director = Director::getInstance();
    const int count = static_cast<int>(state.range(0));
    const std::vector<Node*> nodes = MovingNodes(FreshScene(), count, [] {
        return Sequence::create({MoveBy::create(0.5f, {20, 10}), MoveBy::create(0.5f, {-20, -10})});
    });
    constexpr int kNewPerFrame = 20;
    std::size_t next = 0;
    director->mainLoop(1.0f / 60);
    for (auto _ : state) {
        for (int i = 0; i < kNewPerFrame; ++i) {
            nodes[next]->runAction(Sequence::create(FadeTo::create(0.05f, 128), FadeTo::create(0.05f, 255)));
            next = (next + 1) % nodes.size();
        }
        director->mainLoop(1.0f / 60);
    }
    state.SetItemsProcessed(state.iterations() * count);
    director->reset();
}
BENCHMARK(BM_FrameWithEffectsComingAndGoing)->Arg(1000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
