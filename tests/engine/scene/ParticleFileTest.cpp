// A particle file with values of any kind: what is not a finite number counts as missing, and the
// particle count stays within what an effect can use. A file read once is kept by its path.
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Renderer.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace {

using engine::ParticleSystem;

// Both arguments go in as raw text, so a test can write a count that is no number, or add whole
// key and value pairs.
std::string Plist(const std::string& maxParticles, const std::string& extra = "") {
    return "<plist><dict><key>maxParticles</key><real>" + maxParticles + "</real>" + extra + "</dict></plist>";
}

TEST(ParticleFile, ACountThatIsNoFiniteNumberOrNotPositiveIsRefused) {
    // 0.5 is positive but less than one whole particle, and 1e99 is more than a float can hold.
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
    // A bad value in another key does not fail the file. 3e9 is past the largest 32-bit int,
    // 2147483647, so it has to be capped before it becomes one.
    ASSERT_TRUE(ParticleSystem::parsePlist(Plist("3e9", extra), config, error)) << error;
    EXPECT_EQ(config.maxParticles, 10000);
    EXPECT_EQ(config.life, 1);
    // An infinite speed falls back to 0, not to some largest speed.
    EXPECT_EQ(config.speed, 0);
    EXPECT_EQ(config.blend, engine::BlendMode::Alpha);
}

TEST(ParticleFile, EachFileMakesItsOwnEffectEveryTimeAndABrokenOneIsRefusedEveryTime) {
    const TempFolder temp;
    const std::string& folder = temp.path();
    ASSERT_FALSE(folder.empty());
    const auto write = [&](const std::string& name, const std::string& xml) {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before anything reads it.
        std::ofstream(folder + "/" + name) << xml;
        return folder + "/" + name;
    };
    const std::string few = write("few.plist", Plist("12", "<key>duration</key><real>0.5</real>"));
    const std::string many = write("many.plist", Plist("300", "<key>speed</key><real>40</real>"));
    const std::string broken = write("broken.plist", Plist("nan"));
    // The second round asks for the same paths again. Had the changes made at the end of the first
    // reached the kept settings, it would find 1 particle and 9 seconds instead of 12 and 0.5.
    for (int round = 0; round < 2; ++round) {
        engine::RefPtr<ParticleSystem> a = ParticleSystem::create(few);
        engine::RefPtr<ParticleSystem> b = ParticleSystem::create(many);
        ASSERT_TRUE(a && b) << "round " << round;
        EXPECT_EQ(a->getTotalParticles(), 12) << "round " << round;
        EXPECT_EQ(a->getDuration(), 0.5f) << "round " << round;
        EXPECT_EQ(b->getTotalParticles(), 300) << "round " << round;
        EXPECT_EQ(b->getConfig().speed, 40) << "round " << round;
        // Asked for twice as well: a failed read must not leave something behind that the next
        // call takes for an effect.
        EXPECT_EQ(ParticleSystem::create(broken), nullptr) << "round " << round;
        // what one effect changes of its own settings is not the next one's
        a->setDuration(9);
        a->setTotalParticles(1);
    }
}

} // namespace
