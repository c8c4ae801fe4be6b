// Stepping many nodes with running actions through whole frames of the director.
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

using namespace engine;

static void BM_FrameWithMovingNodes(benchmark::State& state) {
    Director* director = Director::getInstance();
    director->reset();
    director->setDesignResolutionSize(394, 700);
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Node* node = Node::create();
        node->setPosition(static_cast<float>(i % 394), static_cast<float>(i % 700));
        node->runAction(RepeatForever::create(Sequence::create(
            {MoveBy::create(0.5f, {20, 10}), RotateBy::create(0.25f, 90), MoveBy::create(0.5f, {-20, -10})})));
        scene->addChild(node);
    }
    director->mainLoop(1.0f / 60);
    for (auto _ : state) director->mainLoop(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * count);
    director->reset();
}
BENCHMARK(BM_FrameWithMovingNodes)->Arg(1000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
