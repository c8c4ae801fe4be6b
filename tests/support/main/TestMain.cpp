// Every test program's main: the engine's log at warnings, so that a failure's own message is not
// buried under debug lines (what every save writes); a test that wants them turns verbose on.
#include "engine/base/Log.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    engine::setLogVerbose(false);
    return RUN_ALL_TESTS();
}
