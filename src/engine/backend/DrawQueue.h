// DrawQueue — one target's draws, held until the target ends, so that what cannot show is never
// drawn: nothing fully transparent, no margin of an image that is fully transparent, nothing under
// an opaque rectangle drawn later, and the opaque rows of an image written without blending. An
// image of one colour is drawn as a fill of that colour, and an image whose texels land on whole
// pixels is sampled without filtering, which gives the same pixels for less.
//
// Every draw goes to SDL with the vertices it came with; what is left out is cut away by whole
// pixels with the clip rectangle, so each pixel that is drawn gets exactly the value it got before.
#pragma once

#include "engine/scene/Texture.h"

#include <SDL.h>

#include <functional>
#include <vector>

namespace engine {

class SdlTexture;

// one call as it goes to SDL (its texture made into an SDL texture only now)
struct ReadyDraw {
    const SdlTexture*   texture;                // null: a colour fill
    SDL_BlendMode       blend;
    const SDL_Rect*     clip;
    const SDL_Vertex*   vertices;
    int                 vertexCount;
    const int*          indices;                // null: the vertices in threes
    int                 indexCount;
    bool                nearest;                // each pixel centre reads a texel centre: sample the nearest
};

class DrawQueue {
public:
    // cut: false passes every draw on as it came (to compare pictures and costs against)
                        DrawQueue(int pixelWidth, int pixelHeight, bool cut = true)
                            : width_(pixelWidth), height_(pixelHeight), cut_(cut) {}

    // adding: vertices in target pixels (y down); `additive` adds light, else alpha blends;
    // `clip` (may be null) as SDL takes it; `texels` is the image's size in texels (0 x 0: unknown,
    // always filtered). What the image covers is read only at flush, so it may still be on its way
    // while draws are added.
    void                add(const SdlTexture* texture, const TextureCoverage* coverage, bool additive,
                            const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                            const SDL_Rect* clip, SDL_Point texels = {0, 0});

    // issuing what shows, in order, then starting empty
    void                flush(const std::function<void(const ReadyDraw&)>& issue);
    bool                empty() const { return raws_.empty(); }

private:
    // a draw as it came
    struct Raw {
        const SdlTexture* texture;
        const TextureCoverage* coverage;
        bool            additive;
        int             firstVertex, vertexCount, firstIndex, indexCount;
        bool            clipped;
        SDL_Rect        clip;
        SDL_Point       texels;
    };
    // a draw as it goes: all or part of a raw one
    struct Entry {
        const SdlTexture* texture;
        SDL_BlendMode   blend;
        int             firstVertex, vertexCount, firstIndex, indexCount;
        SDL_Rect        area;                   // the only pixels it may change (its clip when drawn)
        SDL_FRect       cover;                  // what it paints opaque over; empty when nothing
        bool            nearest;
        bool            dropped;
    };

    void                place(const Raw& raw);
    void                addImageQuad(Entry entry, const TextureCoverage& coverage, bool solid, bool additive,
                                     SDL_Point texels, const SDL_Vertex* v);
    bool                fillInstead(Entry& entry, const TextureCoverage& coverage, const SDL_Vertex* v);
    void                push(const Entry& entry);
    void                hideCovered();
    bool                hidden(Entry& entry) const;
    void                addCover(const SDL_FRect& cover);

    const int           width_;
    const int           height_;
    const bool          cut_;
    std::vector<Raw>    raws_;
    std::vector<Entry>  entries_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int>    indices_;
    std::vector<SDL_FRect> covers_;
};

} // namespace engine
