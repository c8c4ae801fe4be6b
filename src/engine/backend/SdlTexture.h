// SdlTexture — a Texture backed by an SDL_Texture of one SDL renderer.
//
// An image file's texture may come before its pixels: it knows its size from the file's header;
// its pixels are decoded on a worker once someone asks for them (a texture that is never drawn is
// never decoded), waited for when someone asks what they cover, and become an SDL texture when it
// is first really drawn (one that is always hidden is never made). Its SDL texture may hold only
// the part of the image that shows (`kept`): draws map their texture coordinates onto that part.
// An image already known to be one colour is never decoded again: one texel of it is made. The
// device that made it may go first; it then drops the handle and the texture draws nothing.
#pragma once

#include "engine/backend/ImageDecoder.h"
#include "engine/scene/Texture.h"

#include <SDL_rect.h>

#include <future>
#include <optional>
#include <string>

struct SDL_Texture;

namespace engine {

class SdlGraphics;

class SdlTexture : public Texture {
public:
    static SdlTexture*  adopt(SdlGraphics* owner, SDL_Texture* handle, int pixelWidth, int pixelHeight, bool target);
    // one whose pixels are in an image file still to be decoded
    static SdlTexture*  pending(SdlGraphics* owner, const std::string& path, int pixelWidth, int pixelHeight);
    // the same, with what its pixels cover already known from an earlier decoding of the file
    static SdlTexture*  known(SdlGraphics* owner, const std::string& path, int pixelWidth, int pixelHeight,
                              const TextureCoverage& coverage);
    // one whose pixels are at hand (rendered text): made into an SDL texture when first drawn
    static SdlTexture*  ofPixels(SdlGraphics* owner, SurfacePtr pixels, const TextureCoverage& coverage);
    // one of a line of text already measured: rendered when first drawn (a score that changes
    // every point, or a label nobody looks at, costs only its measuring)
    static SdlTexture*  ofText(SdlGraphics* owner, const TextRequest& request, int pixelWidth, int pixelHeight);

    // starts decoding its pixels, if they are still in the file; takes them (and what they cover)
    // for a drawing, which leaves it out while they wait where its device may show them later
    void                requestPixels() const;
    void                settleForDrawing() const { settle(true); }
    // nobody has asked for its pixels yet: they are still only in the file
    bool                waitsInFile() const { return inFile_; }

    // the SDL texture (made now from the decoded pixels if it has not been yet); null if none
    SDL_Texture*        handle() const;
    const TextureCoverage& getCoverage() const override;
    bool                isTarget() const { return target_; }
    // the texels its SDL texture holds, of an image of `whole` texels (known once the handle is),
    // and whether that is less than all of it
    const SDL_Rect&     kept() const { return kept_; }
    SDL_Point           whole() const { return whole_; }
    bool                keepsPart() const;

    // the device is going: what was made is its to destroy, what is being decoded is let go of
    SDL_Texture*        heldHandle() const { return handle_; }
    void                forget();

private:
                        SdlTexture(SdlGraphics* owner, SDL_Texture* handle, int w, int h, bool target);
                        ~SdlTexture() override;
    // the decoded pixels arrive (and what they cover is known); for a drawing that may show them
    // later, only if they are decoded already
    void                settle(bool drawing = false) const;

    SdlGraphics*        owner_;
    mutable SDL_Texture* handle_;
    mutable bool        inFile_ = false;  // its pixels wait in the file at its path
    mutable std::future<DecodedImage> pixels_;
    mutable SurfacePtr  decoded_;         // arrived, not yet made into the SDL texture
    mutable std::optional<TextRequest> text_;   // its pixels are this text, still to be rendered
    mutable SDL_Rect    kept_;
    mutable SDL_Point   whole_;
    const bool          target_;
};

} // namespace engine
