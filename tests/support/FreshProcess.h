// FreshProcess — what a test of the game starts from when earlier tests ran in the same process
// (a test program run whole): the engine's scene, caches and journals and the game's singletons as
// a new process has them. The game fixtures call it first thing.
#pragma once

void                        StartAsFreshProcess();
