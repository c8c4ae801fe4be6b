// The build's rule for generated images, run by CMake on a project of its own: an override dropped
// in (in the shared folder or a language's) is taken at the next build, and one removed is gone
// after the next, the drawn image back in its place.
#include "Canvas.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

class OverrideRebuild : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("override_rebuild_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "project");
        fs::create_directories(root / "override");
        std::ofstream(root / "manifest.txt") << "coin.png 20x20 icon name=coin\n"
                                                "Start.png 160x50 button shape=pill caption=START caption@ko=KO\n";
        // the rule as the game's build makes it, around the built generator
        std::ofstream(root / "project" / "CMakeLists.txt")
            << "cmake_minimum_required(VERSION 3.20)\nproject(overrides NONE)\n"
            << "include(" << QUORVEL_SOURCE_DIR << "/cmake/GeneratedAssets.cmake)\n"
            << "quorvel_generated_assets(art COMMAND " << QUORVEL_ARTGEN << " --manifest " << (root / "manifest.txt").string()
            << " --out " << (root / "hd").string() << " --override " << (root / "override").string() << " --threads 1\n"
            << "  DEPENDS " << (root / "manifest.txt").string() << " OVERRIDE " << (root / "override").string()
            << " PATTERNS *.png COMMENT \"Drawing\")\n";
        ASSERT_TRUE(run(std::string(QUORVEL_CMAKE) + " -S " + (root / "project").string() + " -B " + (root / "build").string()));
    }
    void TearDown() override { fs::remove_all(root); }

    static bool run(const std::string& command) { return std::system((command + " > /dev/null").c_str()) == 0; }
    bool build() const { return run(std::string(QUORVEL_CMAKE) + " --build " + (root / "build").string()); }

    void dropOverride(const fs::path& name) const {
        fs::create_directories((root / "override" / name).parent_path());
        artgen::Canvas real(3, 5, 1.0);
        std::string error;
        ASSERT_TRUE(real.writePng((root / "override" / name).string(), error)) << error;
    }
    // the width and height of what the build left, or none
    std::pair<int, int> built(const std::string& name) const {
        const artgen::SurfacePtr image = artgen::readPng((root / "hd" / name).string());
        if (!image) return {0, 0};
        return {cairo_image_surface_get_width(image.get()), cairo_image_surface_get_height(image.get())};
    }

    fs::path root;
};

TEST_F(OverrideRebuild, AnOverrideRemovedIsGoneAfterTheNextBuild) {
    const std::pair<int, int> coin{40, 40}, start{320, 100}, real{3, 5};
    ASSERT_TRUE(build());
    EXPECT_EQ(built("coin.png"), coin);
    EXPECT_EQ(built("ko/Start.png"), start);

    dropOverride("coin.png");
    dropOverride("ko/Start.png");
    ASSERT_TRUE(build());
    EXPECT_EQ(built("coin.png"), real);
    EXPECT_EQ(built("ko/Start.png"), real);
    EXPECT_EQ(built("Start.png"), start) << "the shared form is still drawn";

    fs::remove(root / "override" / "coin.png");
    fs::remove(root / "override" / "ko" / "Start.png");
    ASSERT_TRUE(build());
    EXPECT_EQ(built("coin.png"), coin);
    EXPECT_EQ(built("ko/Start.png"), start);
}

} // namespace
