// XDesktop — a desktop of its own for a test: an Xvfb screen, Debian's openbox managing its
// windows, a panel when asked for, and the X calls a player's hands and eyes make (clicks, keys,
// what the screen shows). Everything it started stops with it.
#pragma once

#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Xlib's own names stay in the source: its macros (None, Status, ...) clash with GoogleTest's
struct _XDisplay;
using XWindow = unsigned long;

struct ScreenRect {
    int                     x = 0, y = 0, width = 0, height = 0;
};

// what of the screen a test read: RGBA rows, top first
struct ScreenPixels {
    int                     width = 0, height = 0;
    std::vector<uint8_t>    rgba;
    const uint8_t*          at(int x, int y) const { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
    bool                    isBlack(int x, int y) const { return at(x, y)[0] < 8 && at(x, y)[1] < 8 && at(x, y)[2] < 8; }
};

class XDesktop {
public:
    // the screen, its window manager; null and a reason when this machine cannot make one
    static std::unique_ptr<XDesktop> Start(int width, int height, const TempFolder& folder, std::string& why);
                            ~XDesktop();
                            XDesktop(const XDesktop&) = delete;
    XDesktop&               operator=(const XDesktop&) = delete;

    // what a program started on it needs in its environment
    std::string             DisplayVariable() const { return "DISPLAY=:" + std::to_string(number); }
    // a panel along the bottom that keeps `height` pixels for itself; false when the window manager
    // did not take it off the work area
    bool                    AddBottomPanel(int height);
    ScreenRect              WorkArea() const;

    // windows: the one of this class that shows and stays (waiting up to `seconds`); the client area in
    // screen pixels; the frame around it; the window manager's states
    std::optional<XWindow>  WaitForWindow(const std::string& windowClass, double seconds) const;
    ScreenRect              ClientRect(XWindow window) const;
    ScreenRect              FrameRect(XWindow window) const;
    bool                    HasState(XWindow window, const char* state) const;
    // the keyboard's focus on it, as the manager gives it; false when it does not come
    bool                    Focus(XWindow window) const;
    void                    Maximise(XWindow window) const;
    // waits until the client area has this size (true) or `seconds` pass (false)
    bool                    WaitForSize(XWindow window, int width, int height, double seconds) const;
    // the window's icon as its property holds it: width, height, then ARGB pixels
    std::vector<unsigned long> Icon(XWindow window) const;

    // hands: a left click at a screen point; a key with modifiers (XK_ names)
    void                    Click(int x, int y) const;
    void                    Press(unsigned long keysym, const std::vector<unsigned long>& modifiers = {}) const;

    // eyes: the screen's pixels in a rectangle; written as a PNG
    ScreenPixels            Grab(const ScreenRect& rect) const;
    static bool             Save(const ScreenPixels& pixels, const std::string& path);

private:
                            XDesktop() = default;
    unsigned long           AtomNamed(const char* name) const;
    std::optional<XWindow>  ViewableWindow(const std::string& windowClass) const;   // one shown now
    std::vector<unsigned long> Cardinals(XWindow window, const char* property) const;
    void                    Sync() const;

    std::optional<StartedProgram> server, manager;
    int                     number = -1;
    _XDisplay*              display = nullptr;
    XWindow                 panel = 0;
};
