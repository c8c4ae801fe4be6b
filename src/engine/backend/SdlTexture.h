// SdlTexture — a Texture backed by an SDL_Texture of one SDL renderer.
//
// The device that made it may go first; it then drops the handle and the texture draws nothing.
#pragma once

#include "engine/scene/Texture.h"

struct SDL_Texture;

namespace engine {

class SdlGraphics;

class SdlTexture : public Texture {
public:
    static SdlTexture*  adopt(SdlGraphics* owner, SDL_Texture* handle, int pixelWidth, int pixelHeight, bool target);

    SDL_Texture*        handle() const { return handle_; }
    bool                isTarget() const { return target_; }
    void                forget() { handle_ = nullptr; owner_ = nullptr; }   // the device is going

private:
                        SdlTexture(SdlGraphics* owner, SDL_Texture* handle, int w, int h, bool target);
                        ~SdlTexture() override;

    SdlGraphics*        owner_;
    SDL_Texture*        handle_;
    const bool          target_;
};

} // namespace engine
