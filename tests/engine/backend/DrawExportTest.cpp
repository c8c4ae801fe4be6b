// A recorded frame exported for another renderer: the list parses, names every texture it draws
// with its PNG beside it, and holds every call; issued again from the files alone it draws the same
// bytes; and the LÖVE replay of the bench draws the same picture, where LÖVE is installed.
#include "BackendFixture.h"

#include "engine/backend/DrawExport.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace {

// The 394 x 700 design size at two pixels a unit.
constexpr int kWidth = 788, kHeight = 1400;

// the list as read back, each field as the replay takes it
struct ListedDraw {
    std::string         texture;    // an id, or "-" for a fill
    // Kept as words: BlendOf turns the blend into SDL's mode, and Replay takes any filter other
    // than "nearest" as linear.
    std::string         blend, filter;
    bool                clipped = false;
    // Holds the listed rectangle only when `clipped` is set; otherwise it stays zero.
    SDL_Rect            clip{};
    // Held as SDL_Vertex so that Replay can hand the array to SDL_RenderGeometry as it is.
    std::vector<SDL_Vertex> vertices;
    // Empty when the draw lists no indices; the vertices are then taken in order, three to a
    // triangle.
    std::vector<int>    indices;
};
struct ListedTexture {
    // Relative to the folder that holds the list.
    std::string         file;
    int                 width = 0, height = 0;
};
struct DrawList {
    int                 width = 0, height = 0;
    std::map<std::string, ListedTexture> textures;
    std::vector<ListedDraw> draws;
};

// false (and a failure that names the line) at the first line it cannot read
::testing::AssertionResult ReadList(const std::string& path, DrawList& list) {
    std::ifstream in(path);
    if (!in) return ::testing::AssertionFailure() << "no " << path;
    std::string line;
    // The first word of a line tells its kind. A "draw" line is followed by its vertex lines and
    // perhaps an index line, which its branch reads from the same stream, so this loop next sees
    // the line after them.
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "frame") {
            if (!(words >> list.width >> list.height)) return ::testing::AssertionFailure() << line;
        } else if (kind == "texture") {
            std::string id;
            ListedTexture texture;
            if (!(words >> id >> texture.file >> texture.width >> texture.height))
                return ::testing::AssertionFailure() << line;
            list.textures[id] = texture;
        } else if (kind == "draw") {
            ListedDraw draw;
            std::string clip;
            std::size_t vertices = 0, indices = 0;
            // The clip is either "-" or four numbers. Its first word is read as text to tell the
            // two apart, so for "10 20 30 40" atoi gives x = 10 and the stream gives the other
            // three.
            words >> draw.texture >> draw.blend >> draw.filter >> clip;
            if (clip != "-") {
                draw.clipped = true;
                draw.clip.x = std::atoi(clip.c_str());
                words >> draw.clip.y >> draw.clip.w >> draw.clip.h;
            }
            // A stream that has failed stays failed, so this one check also catches a missing or
            // malformed field earlier in the line.
            if (!(words >> vertices >> indices)) return ::testing::AssertionFailure() << line;
            for (std::size_t i = 0; i < vertices && std::getline(in, line); ++i) {
                std::istringstream v(line);
                SDL_Vertex vertex{};
                // Colours are read through ints, because extracting into a Uint8 would take a
                // single character rather than a number.
                int r = 0, g = 0, b = 0, a = 0;
                if (!(v >> vertex.position.x >> vertex.position.y >> vertex.tex_coord.x >> vertex.tex_coord.y >> r >> g >>
                      b >> a))
                    return ::testing::AssertionFailure() << "vertex: " << line;
                vertex.color = {static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b), static_cast<Uint8>(a)};
                draw.vertices.push_back(vertex);
            }
            // All indices of a draw share one line, and that line is expected only when the count
            // is above zero.
            if (indices > 0 && std::getline(in, line)) {
                std::istringstream v(line);
                for (int index = 0; v >> index;) draw.indices.push_back(index);
            }
            // Catches a file that ends in the middle of a draw, and an index line with more or
            // fewer numbers than its count says. `line` is by now the last line read, not the
            // "draw" line.
            if (draw.vertices.size() != vertices || draw.indices.size() != indices)
                return ::testing::AssertionFailure() << "short draw: " << line;
            list.draws.push_back(std::move(draw));
        } else {
            // A blank line ends up here too, as its kind is empty.
            return ::testing::AssertionFailure() << "unknown line: " << line;
        }
    }
    // A list without a "frame" line still parses and leaves the size at 0 x 0, so a caller has to
    // check the size itself.
    return ::testing::AssertionSuccess();
}

SDL_BlendMode BlendOf(const std::string& name) {
    // Any name other than "none" and "add" gives ordinary alpha blending.
    return name == "none" ? SDL_BLENDMODE_NONE : name == "add" ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// how many of two pictures' channels differ by more than `tolerance`
std::size_t Differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int tolerance) {
    std::size_t count = 0;
    // Compares only up to the shorter picture, so sizes have to be checked separately. The bytes
    // are promoted to int before the subtraction, so a negative difference is measured correctly,
    // and each comparison adds 0 or 1.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) count += std::abs(a[i] - b[i]) > tolerance;
    return count;
}

// Each test starts from the one scene SetUp builds. Record draws it and keeps its calls, Export
// writes those calls to a folder, ReadList parses the list found there, and Replay issues the
// parsed list again. Comparing the bytes from Record with those from Replay then tests the
// exported files themselves.
class DrawExportTest : public BackendFixture {
protected:
    engine::Sprite* Show(engine::Node* parent, const std::string& name, float x, float y) {
        engine::Sprite* sprite = engine::Sprite::create(name);
        EXPECT_NE(sprite, nullptr) << name;
        if (!sprite) return nullptr;
        sprite->setPosition(x, y);
        parent->addChild(sprite);
        return sprite;
    }

    // every kind of call a frame makes: an opaque sky (unblended), a sparse image that keeps only
    // its part that shows, turned, faded, tinted and additive images, a fill, texels on whole
    // pixels (unfiltered), and content clipped by a scroll view
    void SetUp() override {
        // The base comes first: it makes the folder that the images are written to and the scene
        // that the sprites join.
        BackendFixture::SetUp();
        const auto pattern = [](int x, int y) {
            // Alpha runs from 90 to 249, so no pixel of this pattern is fully clear or fully
            // opaque and it has to be blended throughout. The colour casts wrap at 256: x = 39
            // gives 273, stored as 17.
            return engine::Color4B{static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 5), static_cast<uint8_t>(x ^ y),
                                   static_cast<uint8_t>(90 + (x * y) % 160)};
        };
        writeImage("sky.png", 394, 700, false, [](int x, int y) {
            // Alpha is 255 everywhere although the file does have an alpha channel, so the image's
            // opacity shows only in its pixels.
            return engine::Color4B{static_cast<uint8_t>(x / 2), static_cast<uint8_t>(y / 3), 120, 255};
        });
        writeImage("cloud.png", 300, 400, false, [](int x, int y) {
            // Only rows 130 to 189 and columns 21 to 279 show, with alpha from 60 to 209; the rest
            // is fully clear.
            const bool shows = y >= 130 && y < 190 && x > 20 && x < 280;
            return engine::Color4B{240, 230, 255, static_cast<uint8_t>(shows ? 60 + (x % 150) : 0)};
        });
        writeImage("badge.png", 40, 30, false, pattern);
        // The one single-colour image of the scene, there to give the frame a fill, a call without
        // a texture.
        writeImage("dark.png", 16, 16, false, [](int, int) { return engine::Color4B{0, 0, 0, 255}; });
        Show(scene, "sky.png", 197, 350)->setScale(1.0f);
        Show(scene, "cloud.png", 151.7f, 503.3f)->setScale(1.37f);
        Show(scene, "cloud.png", 250, 300)->setRotation(33);
        // At two pixels a unit the centre is pixel (120, 160) and the 40 x 30 image spans 100 to
        // 140 and 145 to 175, so its texels fall on whole pixels.
        Show(scene, "badge.png", 60, 80);
        // Here the centre is at pixel (300.2, 160.8), off the grid, so the same image is also
        // drawn between pixels.
        Show(scene, "badge.png", 150.1f, 80.4f)->setOpacity(120);
        engine::Sprite* tinted = Show(scene, "badge.png", 300, 600);
        tinted->setScale(3);
        tinted->setColor({128, 255, 60});
        Show(scene, "cloud.png", 300, 450)->setBlendMode(engine::BlendMode::Additive);
        Show(scene, "dark.png", 330, 150)->setScale(4);
        engine::ScrollView* view = engine::ScrollView::create({100, 100});
        view->setPosition(200, 150);
        engine::Sprite* content = Show(view, "badge.png", 0, 0);
        content->setAnchorPoint({0, 0});
        // The badge is 20 x 15 units, so six times that is 120 x 90: wider than the view's 100,
        // which gives the clip something to cut off.
        content->setScale(6);
        view->setContentSize({240, 180});
        scene->addChild(view);
    }

    // the frame drawn into the screen, its calls recorded; the screen's bytes
    std::vector<uint8_t> Record(std::vector<engine::RecordedDraw>& calls) {
        struct Recorder : engine::DrawObserver {
            std::vector<engine::RecordedDraw>& kept;
            explicit Recorder(std::vector<engine::RecordedDraw>& k) : kept(k) {}
            void drawn(const engine::DrawCall& call) override { kept.push_back(engine::RecordedDraw::of(call)); }
        } recorder(calls);
        platform->graphics().observe(&recorder);
        std::vector<uint8_t> rgba = drawScreen();
        // The recorder lives on this stack frame, so it has to be unhooked before the function
        // returns.
        platform->graphics().observe(nullptr);
        return rgba;
    }

    // A failed export is recorded here with its reason; the result is returned so that the caller
    // can stop instead of reading files that are not there.
    bool Export(const std::vector<engine::RecordedDraw>& calls, const std::string& to) {
        std::string error;
        const bool ok = engine::exportDraws(platform->graphics().sdlRenderer(), calls, kWidth, kHeight, {0, 0}, to, error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }

    // the listed calls issued through SDL from the files alone, into a target of the frame's size
    std::vector<uint8_t> Replay(const DrawList& list, const std::string& from) {
        // The renderer that drew the recorded frame also draws the replay, so the two can be held
        // to equal bytes.
        SDL_Renderer* renderer = platform->graphics().sdlRenderer();
        std::map<std::string, SDL_Texture*> textures;
        for (const auto& [id, listed] : list.textures) {
            SDL_Surface* pixels = IMG_Load((from + "/" + listed.file).c_str());
            EXPECT_NE(pixels, nullptr) << listed.file;
            // The failure is already recorded. A draw that names this id later finds a null
            // texture and goes out as untextured geometry.
            if (!pixels) continue;
            textures[id] = SDL_CreateTextureFromSurface(renderer, pixels);
            SDL_FreeSurface(pixels);
        }
        SDL_Texture* target =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, list.width, list.height);
        SDL_SetRenderTarget(renderer, target);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        // The sky covers only 197 x 350 of the 394 x 700 units, so the clear colour shows around
        // it and has to match the recorded frame's, alpha included.
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const ListedDraw& draw : list.draws) {
            // The clip stays set from one draw to the next, so an unclipped draw has to lift it
            // with null.
            SDL_RenderSetClipRect(renderer, draw.clipped ? &draw.clip : nullptr);
            SDL_Texture* texture = draw.texture == "-" ? nullptr : textures[draw.texture];
            if (texture) {
                // Textured geometry blends by the texture's own mode and untextured geometry by
                // the renderer's draw mode, so each branch sets the one that counts. Several draws
                // may share a texture, so its mode is set again for each.
                SDL_SetTextureBlendMode(texture, BlendOf(draw.blend));
                SDL_RenderFlush(renderer);   // a filter is set at once, not queued
                SDL_SetTextureScaleMode(texture, draw.filter == "nearest" ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
            } else {
                SDL_SetRenderDrawBlendMode(renderer, BlendOf(draw.blend));
            }
            SDL_RenderGeometry(renderer, texture, draw.vertices.data(), static_cast<int>(draw.vertices.size()),
                               draw.indices.empty() ? nullptr : draw.indices.data(), static_cast<int>(draw.indices.size()));
        }
        SDL_RenderSetClipRect(renderer, nullptr);
        std::vector<uint8_t> rgba(static_cast<std::size_t>(list.width) * static_cast<std::size_t>(list.height) * 4);
        // Reads from the current render target, so it has to come before the target is set back to
        // the screen.
        EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), list.width * 4), 0);
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_DestroyTexture(target);
        for (const auto& [id, texture] : textures) SDL_DestroyTexture(texture);
        return rgba;
    }
};

TEST_F(DrawExportTest, TheListNamesEveryTextureItDrawsAndHoldsEveryCall) {
    std::vector<engine::RecordedDraw> calls;
    Record(calls);
    ASSERT_TRUE(Export(calls, folder + "frame"));
    DrawList list;
    ASSERT_TRUE(ReadList(folder + "frame/" + engine::kDrawListFile, list));
    EXPECT_EQ(list.width, kWidth);
    EXPECT_EQ(list.height, kHeight);
    // An ASSERT, because the loop below takes list.draws[i] as the partner of calls[i] and would
    // run past a shorter list.
    ASSERT_EQ(list.draws.size(), calls.size());
    std::map<SDL_Texture*, std::string> idOf;
    std::map<std::string, int> kinds;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const engine::RecordedDraw& call = calls[i];
        const ListedDraw& draw = list.draws[i];
        SCOPED_TRACE("draw " + std::to_string(i));
        EXPECT_EQ(draw.blend, engine::blendName(call.blend));
        EXPECT_EQ(draw.clipped, call.clipped);
        EXPECT_EQ(draw.vertices.size(), call.vertices.size());
        EXPECT_EQ(draw.indices, call.indices);
        // The flags add 0 or 1, and one draw can count under several kinds, such as a clipped draw
        // that also blends.
        ++kinds[draw.blend], kinds["clipped"] += draw.clipped, kinds["fill"] += !call.texture;
        kinds["nearest"] += draw.filter == "nearest";
        if (!call.texture) {
            EXPECT_EQ(draw.texture, "-");
            continue;
        }
        // one id a texture, listed with its PNG at the texture's own size
        const auto seen = idOf.emplace(call.texture, draw.texture);
        // emplace keeps an entry that is already there and returns it, so a texture listed under a
        // second id is caught at its second draw.
        EXPECT_EQ(seen.first->second, draw.texture) << "one texture, one id";
        // An ASSERT, because at() below would throw for an id that is not listed.
        ASSERT_EQ(list.textures.count(draw.texture), 1u) << "a draw of texture " << draw.texture << " not listed";
        const ListedTexture& listed = list.textures.at(draw.texture);
        int w = 0, h = 0;
        SDL_QueryTexture(call.texture, nullptr, nullptr, &w, &h);
        EXPECT_EQ(listed.width, w);
        EXPECT_EQ(listed.height, h);
        SDL_Surface* png = IMG_Load((folder + "frame/" + listed.file).c_str());
        ASSERT_NE(png, nullptr) << listed.file;
        EXPECT_EQ(png->w, w);
        EXPECT_EQ(png->h, h);
        SDL_FreeSurface(png);
    }
    // Every id drawn was found in the list above, so a larger list means entries that nothing
    // draws.
    EXPECT_EQ(list.textures.size(), idOf.size()) << "no texture listed that no call draws";
    // the scene does make every kind of call, so each is held above
    for (const char* kind : {"none", "blend", "add", "clipped", "fill", "nearest"}) EXPECT_GT(kinds[kind], 0) << kind;
}

TEST_F(DrawExportTest, TheFilesAloneDrawTheSameBytes) {
    std::vector<engine::RecordedDraw> calls;
    const std::vector<uint8_t> drawn = Record(calls);
    ASSERT_TRUE(Export(calls, folder + "frame"));
    DrawList list;
    ASSERT_TRUE(ReadList(folder + "frame/" + engine::kDrawListFile, list));
    const std::vector<uint8_t> replayed = Replay(list, folder + "frame");
    // Differing stops at the shorter picture, so without this check a truncated replay could pass.
    ASSERT_EQ(replayed.size(), drawn.size());
    EXPECT_EQ(Differing(replayed, drawn, 0), 0u) << "channels that differ";
}

TEST_F(DrawExportTest, ExportingWhereNoFolderCanBeMadeFailsAndSaysWhy) {
    std::vector<engine::RecordedDraw> calls;
    Record(calls);
    // A regular file takes the name "plain", so no folder can be made beneath it, and the error
    // has to name the path that failed.
    writeFile("plain", "a file, not a folder");
    std::string error;
    EXPECT_FALSE(engine::exportDraws(platform->graphics().sdlRenderer(), calls, kWidth, kHeight, {0, 0},
                                     folder + "plain/frame", error));
    EXPECT_NE(error.find("plain/frame"), std::string::npos) << error;
}

// the bench's LÖVE program, run headless on SDL's offscreen video as LÖVE can be
TEST_F(DrawExportTest, TheLoveReplayDrawsTheSamePicture) {
    // `command -v` exits with 0 only when the shell finds the program, so any other status skips
    // the test.
    if (std::system("command -v love > /dev/null 2>&1") != 0) GTEST_SKIP() << "Debian's love is not installed";
    std::vector<engine::RecordedDraw> calls;
    const std::vector<uint8_t> drawn = Record(calls);
    ASSERT_TRUE(Export(calls, folder + "frame"));
    const std::string shot = folder + "love.png";
    // LÖVE is not ours: none of the sanitizer build's preloaded checks go with it
    const std::string command = "env -u LD_PRELOAD -u LSAN_OPTIONS SDL_VIDEODRIVER=offscreen love '" QUORVEL_SOURCE_DIR "/bench/love' '" + folder +
                                "frame' screenshot '" + shot + "' frames 3 2>&1";
    std::string said;
    // The command folds stderr into stdout, so `said` also holds what LÖVE prints when it fails.
    // If popen gives null, `said` stays empty and the expectations on its text fail.
    if (std::FILE* out = popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, out)) said += buffer;
        // pclose waits for the program to end and returns its status, so a crash or a non-zero
        // exit fails here.
        EXPECT_EQ(pclose(out), 0) << said;
    }
    EXPECT_NE(said.find("presented\n"), std::string::npos) << said;
    EXPECT_NE(said.find("memory "), std::string::npos) << said;
    EXPECT_NE(said.find("frame_ms "), std::string::npos) << said;
    SDL_Surface* png = IMG_Load(shot.c_str());
    ASSERT_NE(png, nullptr) << said;
    // Converted so that its bytes lie in R, G, B, A order like the drawn ones, whatever format the
    // screenshot was saved in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(png);
    ASSERT_NE(rgba, nullptr);
    ASSERT_EQ(rgba->w, kWidth);
    ASSERT_EQ(rgba->h, kHeight);
    std::vector<uint8_t> replayed(drawn.size());
    // Copied row by row, because the surface's pitch may be more than the 788 * 4 bytes of a row
    // in `replayed`.
    for (int y = 0; y < kHeight; ++y)
        std::memcpy(replayed.data() + static_cast<std::size_t>(y) * kWidth * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch, kWidth * 4);
    SDL_FreeSurface(rgba);
    // the window's alpha is not the picture's: colours only
    for (std::size_t i = 3; i < drawn.size(); i += 4) replayed[i] = drawn[i];
    // Another program rasterises this one, so small differences are let through: of 788 * 1400 * 4
    // = 4,412,800 channels, fewer than 4412 may be off by more than 2.
    EXPECT_LT(Differing(replayed, drawn, 2), drawn.size() / 1000) << "channels off by more than 2";
    // The count above alone would let a small patch be entirely wrong, so no channel at all may be
    // off by more than 24.
    EXPECT_EQ(Differing(replayed, drawn, 24), 0u) << "channels far off";
}

} // namespace
