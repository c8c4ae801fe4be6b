/*
 * Writes a recorded frame as PNG files plus a text list. exportDraws goes through the calls twice:
 * the first pass numbers the textures, reads each back through readTexture and saves it, the
 * second writes the draws, which name textures by those numbers. readTexture borrows the live
 * renderer, so KeptRenderState and the saved texture settings put back what it changes there. The
 * list stays open through both passes and is closed on every way out.
 */
#include "engine/backend/DrawExport.h"

#include "engine/image/PngWriter.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

namespace engine {

namespace {

struct FileCloser {
    void                operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

struct TargetDeleter {
    void                operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

// the renderer's target, viewport and clip, put back when it goes
class KeptRenderState {
public:
    // Takes its snapshot on construction, so it must be made before the render target is changed.
    explicit            KeptRenderState(SDL_Renderer* renderer)
                            : renderer_(renderer), target_(SDL_GetRenderTarget(renderer)),
                              clipped_(SDL_RenderIsClipEnabled(renderer) == SDL_TRUE) {
        SDL_RenderGetViewport(renderer, &viewport_);
        SDL_RenderGetClipRect(renderer, &clip_);
    }
                        ~KeptRenderState() {
        // The target goes back first because viewport and clip are set on whichever target is
        // current; in the other order they would land on the scratch texture.
        SDL_SetRenderTarget(renderer_, target_);
        SDL_RenderSetViewport(renderer_, &viewport_);
        SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
    }
                        // A copy would put the state back a second time, at a moment nobody chose.
                        KeptRenderState(const KeptRenderState&) = delete;
    KeptRenderState&    operator=(const KeptRenderState&) = delete;

private:
    SDL_Renderer* const renderer_;
    SDL_Texture* const  target_;
    const bool          clipped_;
    SDL_Rect            viewport_{};
    SDL_Rect            clip_{};
};

// a texture's texels as RGBA rows, top first: copied one to one, unblended and unfiltered, into a
// target of its size and read back (SDL keeps no copy of what it uploads)
bool readTexture(SDL_Renderer* renderer, SDL_Texture* texture, int w, int h, std::vector<uint8_t>& rgba) {
    // Declared before the kept state and so destroyed after it: the renderer is back on its old
    // target before this texture goes.
    const std::unique_ptr<SDL_Texture, TargetDeleter> target(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!target) return false;
    // a texture's filter is set at once, not queued: what was asked of it before is drawn first
    SDL_RenderFlush(renderer);
    const KeptRenderState kept(renderer);
    if (SDL_SetRenderTarget(renderer, target.get()) != 0) return false;
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    // These starting values are what gets put back should a getter fail.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_GetTextureScaleMode(texture, &scale);
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    // Blending over the cleared target would scale colour by alpha: a red of 200 at alpha 128
    // would read back as about 100.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    // Reading the pixels also carries out the queued copy, so the texture's own filter may only
    // return after it.
    const bool ok = SDL_RenderCopy(renderer, texture, nullptr, nullptr) == 0 &&
                    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) == 0;
    // Reached whether or not the copy and the read succeeded.
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureScaleMode(texture, scale);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    return ok;
}

struct ExportedTexture {
    int                 id, width, height;
};

} // namespace

const char* blendName(SDL_BlendMode blend) {
    switch (blend) {
    case SDL_BLENDMODE_NONE: return "none";
    case SDL_BLENDMODE_ADD: return "add";
    default: return "blend";
    }
}

// Stops at the first failure; files already written stay in the folder.
bool exportDraws(SDL_Renderer* renderer, const std::vector<RecordedDraw>& calls, int width, int height,
                 SDL_Point offset, const std::string& folder, std::string& error) {
    std::error_code ec;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "cannot make " + folder + ": " + ec.message();
        return false;
    }
    const FilePtr list(std::fopen((folder + "/" + kDrawListFile).c_str(), "w"));
    if (!list) {
        error = "cannot write " + folder + "/" + kDrawListFile;
        return false;
    }
    std::fprintf(list.get(), "frame %d %d\n", width, height);
    // each texture once, in the order the frame first draws it
    std::map<SDL_Texture*, ExportedTexture> textures;
    std::vector<uint8_t> rgba;
    for (const RecordedDraw& call : calls) {
        // Calls drawing A, nothing, B, A give A the id 0 and B the id 1.
        if (!call.texture || textures.count(call.texture)) continue;
        ExportedTexture exported{static_cast<int>(textures.size()), 0, 0};
        if (SDL_QueryTexture(call.texture, nullptr, nullptr, &exported.width, &exported.height) != 0 ||
            !readTexture(renderer, call.texture, exported.width, exported.height, rgba)) {
            error = std::string("cannot read a texture back: ") + SDL_GetError();
            return false;
        }
        const std::string name = "texture" + std::to_string(exported.id) + ".png";
        if (!writeRgbaPng(folder + "/" + name, rgba.data(), exported.width, exported.height)) {
            error = "cannot write " + folder + "/" + name;
            return false;
        }
        std::fprintf(list.get(), "texture %d %s %d %d\n", exported.id, name.c_str(), exported.width, exported.height);
        // Entered only once its PNG and its list line are written; the map's size is then the next
        // id.
        textures[call.texture] = exported;
    }
    const float dx = static_cast<float>(offset.x), dy = static_cast<float>(offset.y);
    for (const RecordedDraw& call : calls) {
        // The first pass entered every texture the calls use, so this lookup finds it and adds no
        // blank record.
        if (call.texture) std::fprintf(list.get(), "draw %d", textures[call.texture].id);
        else std::fprintf(list.get(), "draw -");
        std::fprintf(list.get(), " %s %s", blendName(call.blend), call.nearest ? "nearest" : "linear");
        if (call.clipped)
            std::fprintf(list.get(), " %d %d %d %d", call.clip.x + offset.x, call.clip.y + offset.y, call.clip.w,
                         call.clip.h);
        else std::fprintf(list.get(), " -");
        std::fprintf(list.get(), " %zu %zu\n", call.vertices.size(), call.indices.size());
        // Nine significant digits are enough to read back the same float.
        for (const SDL_Vertex& v : call.vertices)
            std::fprintf(list.get(), "%.9g %.9g %.9g %.9g %d %d %d %d\n", v.position.x + dx, v.position.y + dy,
                         v.tex_coord.x, v.tex_coord.y, v.color.r, v.color.g, v.color.b, v.color.a);
        // Spaces between, a line end after the last: three indices give "0 1 2". With no indices
        // nothing is written, not even an empty line.
        for (std::size_t i = 0; i < call.indices.size(); ++i)
            std::fprintf(list.get(), i + 1 < call.indices.size() ? "%d " : "%d\n", call.indices[i]);
    }
    // Buffered text may fail only when it reaches the disk, and FileCloser drops the result of
    // fclose, so the flush brings such an error out here; ferror also catches an earlier failed
    // write.
    if (std::fflush(list.get()) != 0 || std::ferror(list.get())) {
        error = "cannot write " + folder + "/" + kDrawListFile;
        return false;
    }
    return true;
}

} // namespace engine
