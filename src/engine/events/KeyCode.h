// KeyCode — the keys the engine reports, independent of the window system.
#pragma once

namespace engine {

enum class KeyCode {
    None,
    // the phone's back key and the desktop keys that stand for it
    Back, Escape, Backspace,
    // editing and confirming
    Space, Enter, Tab,
    // arrows
    LeftArrow, RightArrow, UpArrow, DownArrow,
    // letters
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    // digits
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
};

} // namespace engine
