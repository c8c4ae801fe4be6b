/*
 * Creates the shared steps on first use and never deletes them.
 */
#include "ui/SceneSteps.h"

SceneSteps& SceneSteps::Get() {
    static SceneSteps* const steps = new SceneSteps();
    return *steps;
}
