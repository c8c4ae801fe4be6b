/*
 * Fits a picture into a window at one scale, centred, and maps window points back to design
 * coordinates through that same placement; also picks an opening window size.
 */
#include "engine/system/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// a window manager's title bar and borders: what of the usable height a window leaves for them
constexpr float kFrameShare = 0.92f;
} // namespace

Placement placePicture(Size window, Size picture) {
    if (window.width <= 0 || window.height <= 0 || picture.width <= 0 || picture.height <= 0) return {};
    // The smaller ratio keeps the whole picture visible: 500x200 in 1000x800 gives min(2, 4) = 2,
    // so 1000x400 with 200 free above and below.
    const float scale = std::min(window.width / picture.width, window.height / picture.height);
    Placement placed;
    placed.width = picture.width * scale;
    placed.height = picture.height * scale;
    placed.x = (window.width - placed.width) / 2;
    placed.y = (window.height - placed.height) / 2;
    return placed;
}

Vec2 windowToDesignClamped(Vec2 point, Size window, Size design) {
    const Placement placed = placePicture(window, design);
    if (placed.width <= 0 || placed.height <= 0) return {};
    const float x = std::clamp((point.x - placed.x) / placed.width, 0.0f, 1.0f);
    const float y = std::clamp((point.y - placed.y) / placed.height, 0.0f, 1.0f);
    // Window y grows downwards and design y upwards, so the picture's top edge maps to
    // design.height.
    return {x * design.width, (1 - y) * design.height};
}

std::optional<Vec2> windowToDesign(Vec2 point, Size window, Size design) {
    const Placement placed = placePicture(window, design);
    // Right and bottom edges are outside, so adjoining areas share no point.
    if (point.x < placed.x || point.y < placed.y || point.x >= placed.x + placed.width ||
        point.y >= placed.y + placed.height)
        return std::nullopt;
    return windowToDesignClamped(point, window, design);
}

Size openingWindowSize(Size usable, Size design) {
    if (usable.width <= 0 || usable.height <= 0 || design.width <= 0 || design.height <= 0) return design;
    // Usable 1000x1000 with design 512x256 takes 920 / 512, giving 920x460.
    const float scale = std::min(usable.width * kFrameShare / design.width, usable.height * kFrameShare / design.height);
    return {std::floor(design.width * scale), std::floor(design.height * scale)};
}

} // namespace engine
