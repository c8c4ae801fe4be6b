// The game's own manifest: it names every image the game loads, each one draws cleanly at the content
// scale, the families that must tell apart at a glance (balls, pairs, enemies) do, and words on an image
// come in Korean too.
#include "Draw.h"
#include "ImageProbe.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

namespace {

// The manifest is parsed on the first call and kept for the whole run, so every test here shares
// one copy and may hold pointers into it. Parse errors are dropped at this point;
// ManifestParsesCleanly loads the file again to judge them.
const artgen::Manifest& gameManifest() {
    static const artgen::ParseResult parsed = artgen::loadManifest(QUORVEL_ART_MANIFEST);
    return parsed.manifest;
}

// Looks the entry up by its manifest name, turns it into the form for the given language and draws
// it. Nothing is cached: each call draws again and the caller owns the canvas.
artgen::Canvas render(const std::string& name, const std::string& language = "") {
    const artgen::ImageEntry* entry = gameManifest().find(name);
    EXPECT_NE(entry, nullptr) << name;
    std::vector<std::string> errors;
    auto canvas = artgen::renderImage(entry->inLanguage(language), gameManifest(), errors);
    EXPECT_TRUE(canvas && errors.empty()) << name << (errors.empty() ? "" : ": " + errors[0]);
    return std::move(*canvas);
}

// the pair of images of a family that look most alike, and how alike
std::pair<std::string, double> closestPair(const std::vector<std::string>& names) {
    // Each image is drawn once before any comparing: 24 names cost 24 drawings for their 276
    // pairs. The order follows names, so index i means the same image in both lists.
    std::vector<artgen::Canvas> images;
    for (const auto& n : names) images.push_back(render(n));
    // With fewer than two names, or no pair below 1.0, this start value is what comes back: an
    // empty name and 1.0.
    std::pair<std::string, double> closest{"", 1.0};
    for (size_t i = 0; i < names.size(); ++i)
        for (size_t j = i + 1; j < names.size(); ++j) {
            // j starts after i, so a pair is measured once and an image is never measured against
            // itself, which would always come out as the closest.
            const double d = arttest::difference(images[i].surface(), images[j].surface());
            if (d < closest.second) closest = {names[i] + " / " + names[j], d};
        }
    return closest;
}

} // namespace

TEST(ArtSet, ManifestParsesCleanly) {
    // Loaded afresh because gameManifest() hands out only the manifest, not the errors met on the
    // way.
    const auto parsed = artgen::loadManifest(QUORVEL_ART_MANIFEST);
    EXPECT_TRUE(parsed.ok()) << (parsed.errors.empty() ? "" : parsed.errors.front());
    EXPECT_FALSE(parsed.manifest.images.empty());
}

TEST(ArtSet, NamesEveryImageTheGameLoads) {
    std::ifstream names(QUORVEL_ASSET_NAMES);
    if (!names)
        GTEST_SKIP() << "the shared list of every asset name the game uses is not at " << QUORVEL_ASSET_NAMES
                     << " (it lives beside the repository), so whether every image the game loads is drawn cannot "
                        "be checked";
    std::string line;
    std::vector<std::string> missing;
    int images = 0;
    while (std::getline(names, line)) {
        // The length test has to come before substr: for a line of three characters, size() - 4
        // would wrap round to a huge position and substr would throw. Blank lines, # lines and
        // names of other kinds of file are passed over.
        if (line.empty() || line[0] == '#' || line.size() < 4 || line.substr(line.size() - 4) != ".png") continue;
        if (line == "screenshot.png") continue;  // written by the game at run time
        ++images;
        // Names are gathered rather than failed one by one, so the report gives the number missing
        // and the first of them.
        if (!gameManifest().find(line)) missing.push_back(line);
    }
    // An empty or cut-off list would leave missing empty as well and pass; this floor on the count
    // catches it.
    EXPECT_GT(images, 400);
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first " << missing.front();
    // the particle texture named inside Flower.plist
    EXPECT_NE(gameManifest().find("flower_particle.png"), nullptr);
}

TEST(ArtSet, EveryImageDrawsWithoutErrorsAndShowsSomething) {
    // These four must show exactly nothing, while every other image must cover more than 0.004, so
    // an image that turns blank by accident fails, and so does one of these that gains a mark.
    const std::set<std::string> meantEmpty = {"blank.png", "Popup_1_BlankBG.png", "Popup_2_BlankBG.png",
                                              "Popup_3_BlankBG.png"};
    for (const auto& entry : gameManifest().images) {
        std::vector<std::string> errors;
        auto canvas = artgen::renderImage(entry, gameManifest(), errors);
        // Stops the test here, since the lines below read through the canvas.
        ASSERT_TRUE(canvas) << entry.name;
        EXPECT_TRUE(errors.empty()) << errors.front();
        // The manifest gives sizes in units before scaling: at a scale of 2 an entry 20 wide has
        // 40 pixels. Only the width is compared.
        EXPECT_EQ(canvas->pixelWidth(), static_cast<int>(std::lround(entry.width * artgen::kContentScale)));
        const double shown = arttest::coverage(canvas->surface());
        if (meantEmpty.count(entry.name)) EXPECT_EQ(shown, 0.0) << entry.name;
        else EXPECT_GT(shown, 0.004) << entry.name << " is (nearly) empty";
    }
}

TEST(ArtSet, TheTwentyFourBallsDifferAtAGlance) {
    std::vector<std::string> small, big;
    for (int i = 1; i <= 24; ++i) {
        small.push_back("Ball" + std::to_string(i) + "_S.png");
        big.push_back("Ball" + std::to_string(i) + "_B.png");
    }
    // Small and big balls are judged as two separate families, so the small and big picture of the
    // same number may look alike.
    for (const auto& family : {small, big}) {
        const auto [names, d] = closestPair(family);
        // If the closest pair is further apart than the limit, so are all the others; one check
        // covers the family, and its message names the pair to redraw.
        EXPECT_GT(d, 0.05) << names << " look alike";
    }
}

TEST(ArtSet, EveryRunnerLooksLikeItselfOnly) {
    std::vector<std::string> runners;
    // Both sides go into one list of 48 images, so a runner's A and B must differ from each other
    // as well as from the other runners.
    for (int i = 1; i <= 24; ++i)
        for (const char* side : {"_A_01.png", "_B_01.png"}) runners.push_back("Hero" + std::to_string(i) + side);
    const auto [names, d] = closestPair(runners);
    EXPECT_GT(d, 0.015) << names << " look alike";
}

TEST(ArtSet, EnemiesDifferByLookAndAnimateByFrame) {
    std::vector<std::string> looks;
    for (int stage = 1; stage <= 4; ++stage)
        for (const char* look : {"A", "B", "C", "D"}) {
            const std::string prefix = "Stage0" + std::to_string(stage) + "_" + look + "_0";
            // Only the first frame stands for a look. The 16 looks are compared across all four
            // stages at the end, against 0.02, while frames of one enemy need to differ by just
            // 0.004.
            looks.push_back(prefix + "1.png");
            auto f1 = render(prefix + "1.png"), f2 = render(prefix + "2.png"), f3 = render(prefix + "3.png");
            // Frame 1 is not compared with frame 3, so an animation that swings out and back to
            // its first pose passes.
            EXPECT_GT(arttest::difference(f1.surface(), f2.surface()), 0.004) << prefix << " frames 1 and 2";
            EXPECT_GT(arttest::difference(f2.surface(), f3.surface()), 0.004) << prefix << " frames 2 and 3";
        }
    const auto [names, d] = closestPair(looks);
    EXPECT_GT(d, 0.02) << names << " look alike";
}

TEST(ArtSet, EveryImageWithWordsHasAKoreanFormInKorean) {
    // names read the same in every language
    const std::set<std::string> names = {"Logo.png", "Capture.png"};
    std::set<std::string> worded;
    for (const auto& entry : gameManifest().images) {
        // An image counts as worded when its shared form has any of these three parameters; words
        // drawn in some other way are not seen here.
        const bool words = entry.params.count("caption") || entry.params.count("text") || entry.params.count("subtitle");
        if (!words || names.count(entry.name)) continue;
        // Recorded before the Korean form is looked for, so the closing check on known names tells
        // whether words were found, not whether they were translated.
        worded.insert(entry.name);
        const auto korean = entry.languages.find("ko");
        if (korean == entry.languages.end()) {
            // Records the failure and goes on to the next entry, so one run lists every image
            // without a Korean form; the continue also keeps the end iterator from being read
            // below.
            ADD_FAILURE() << entry.name << " carries words but has no Korean form";
            continue;
        }
        // Every value given for ko must contain Hangul, whichever key it belongs to. A Korean form
        // that also changed a size or a colour would therefore fail.
        for (const auto& [key, value] : korean->second)
            EXPECT_TRUE(artgen::hasHangul(value)) << entry.name << ": " << key << "@ko=" << value;
        // The text being in the manifest is not enough: both forms are drawn and must differ,
        // which shows that the Korean words reach the picture.
        auto shared = render(entry.name), own = render(entry.name, "ko");
        EXPECT_GT(arttest::difference(shared.surface(), own.surface()), 0.005) << entry.name;
    }
    // Without these known names the loop above would pass even if it found no worded image at all,
    // for instance after a parameter was renamed.
    for (const char* name : {"Intro_Mid_Start_Bt.png", "Intro_charac_Bt.png", "Bg_Game_Bt_Big_ball.png", "AD_1.png"})
        EXPECT_TRUE(worded.count(name)) << name << " should carry words";
}
