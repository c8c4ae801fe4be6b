// A particle file with values of any kind: what is not a finite number counts as missing, and the
// particle count stays within what an effect can use.
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Renderer.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using engine::ParticleSystem;

std::string Plist(const std::string& maxParticles, const std::string& extra = "") {
    return "<plist><dict><key>maxParticles</key><real>" + maxParticles + "</real>" + extra + "</dict></plist>";
}

TEST(ParticleFile, ACountThatIsNoFiniteNumberOrNotPositiveIsRefused) {
    for (const char* count : {"nan", "-nan", "inf", "-inf", "1e99", "0", "0.5", "-3", "lots"}) {
        ParticleSystem::Config config;
        std::string error;
        EXPECT_FALSE(ParticleSystem::parsePlist(Plist(count), config, error)) << count;
        EXPECT_FALSE(error.empty()) << count;
    }
}

TEST(ParticleFile, AHugeCountIsCappedAndOtherBadValuesTakeTheirDefaults) {
    ParticleSystem::Config config;
    std::string error;
    const std::string extra = "<key>particleLifespan</key><real>nan</real>"
                              "<key>blendFuncDestination</key><integer>1e30</integer>"
                              "<key>speed</key><real>inf</real>";
    ASSERT_TRUE(ParticleSystem::parsePlist(Plist("3e9", extra), config, error)) << error;
    EXPECT_EQ(config.maxParticles, 10000);
    EXPECT_EQ(config.life, 1);
    EXPECT_EQ(config.speed, 0);
    EXPECT_EQ(config.blend, engine::BlendMode::Alpha);
}

} // namespace
