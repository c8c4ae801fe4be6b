/*
 * Gives a test a private X screen and drives it as a user and a pager would. Start brings up the
 * server, reads the display number it chose, connects, and only then launches the window manager,
 * because each step needs the result of the one before. The other instance methods share that one
 * connection and go through the root window or a client's properties. The manager is a separate
 * process that answers in its own time, so methods that must see its effect poll until a deadline
 * instead of trusting that a request was sent.
 */
#include "window/XDesktop.h"

#include "engine/image/PngWriter.h"

#include <X11/Xlib.h>

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

void Pause(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// a sanitizer build preloads its runtime into the test: the X server and the window manager run
// without it
std::vector<std::string> WithoutPreload(std::vector<std::string> command) {
    // The command becomes an argument of env, which drops the variable for that child alone; the
    // test's own environment stays as it was.
    command.insert(command.begin(), {"env", "-u", "LD_PRELOAD"});
    return command;
}

// the display number Xvfb writes on its -displayfd, once it listens
int DisplayNumber(const std::string& written) {
    // Only finished lines count: the text is read while Xvfb may still be writing, so "9" without
    // its newline could be the first half of "99". Lines that are not all digits are passed over,
    // so "warning\n99\n" gives 99.
    std::size_t start = 0;
    while (start < written.size()) {
        const std::size_t end = written.find('\n', start);
        if (end == std::string::npos) break;
        const std::string line = written.substr(start, end - start);
        if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) return std::atoi(line.c_str());
        start = end + 1;
    }
    return -1;
}

// a window that went between finding it and asking about it (a program's passing windows) is an
// answer of nothing, not the end of the test process as Xlib's own handler makes it
int IgnoreGoneWindows(Display*, XErrorEvent*) { return 0; }

} // namespace

std::unique_ptr<XDesktop> XDesktop::Start(int width, int height, const TempFolder& folder, std::string& why) {
    // Asked before anything is launched, so a missing tool gives its own reason at once instead of
    // a time-out later.
    if (std::system("command -v Xvfb > /dev/null 2>&1 && command -v openbox > /dev/null 2>&1") != 0) {
        why = "Xvfb or openbox is missing: ./scripts/setup window installs them";
        return nullptr;
    }
    // Owned from here on, so every early return below runs the destructor, which copes with a
    // desktop that is only partly built. The constructor is private, out of reach of
    // std::make_unique.
    std::unique_ptr<XDesktop> desktop(new XDesktop);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // Descriptor 2 is standard error, so the number arrives in the text ErrSoFar returns. Xvfb
    // picks a free number itself, and desktops running side by side need not agree on one. With
    // -noreset the server keeps its state when its last client leaves.
    desktop->server.emplace(StartedProgram::Command{WithoutPreload(
                                {"Xvfb", "-displayfd", "2", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"})},
                            folder);
    // One deadline covers both waits: if the server takes 15 of the 20 seconds, the window manager
    // has 5 left.
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while ((desktop->number = DisplayNumber(desktop->server->ErrSoFar())) < 0 && Clock::now() < deadline) Pause(0.05);
    if (desktop->number < 0) {
        why = "Xvfb did not start: " + desktop->server->ErrSoFar();
        return nullptr;
    }
    const std::string name = ":" + std::to_string(desktop->number);
    // The handler belongs to the whole process, not to this display, and is in place before the
    // first request that could fail.
    XSetErrorHandler(IgnoreGoneWindows);
    desktop->display = XOpenDisplay(name.c_str());
    if (!desktop->display) {
        why = "cannot open the display " + name;
        return nullptr;
    }
    // The manager finds its screen through DISPLAY, so it cannot be launched before the number is
    // known.
    desktop->manager.emplace(StartedProgram::Command{WithoutPreload({"openbox", "--sm-disable"})}, folder,
                             std::vector<std::string>{desktop->DisplayVariable()});
    // the manager is up once it names itself on the root window and has worked out the free area
    const Window root = DefaultRootWindow(desktop->display);
    // WorkArea gives a zero height while its property is absent, so the second test waits for that
    // property too.
    const auto up = [&] {
        return !desktop->Cardinals(root, "_NET_SUPPORTING_WM_CHECK").empty() && desktop->WorkArea().height > 0;
    };
    while (!up() && Clock::now() < deadline) Pause(0.05);
    // Asked once more after the loop, so a manager that came up during the last pause still
    // counts.
    if (!up()) {
        why = "openbox did not start: " + desktop->manager->ErrSoFar();
        return nullptr;
    }
    return desktop;
}

XDesktop::~XDesktop() {
    // The display is null when Start gave up before connecting. The panel has to go while the
    // connection is still open.
    if (display) {
        if (panel) XDestroyWindow(display, panel);
        XCloseDisplay(display);
    }
    // the manager before the server it talks to
    manager.reset();
    server.reset();
}

// False asks the server to create an atom it does not know yet, so a name nobody has used before
// still gets one.
unsigned long XDesktop::AtomNamed(const char* name) const { return XInternAtom(display, name, False); }

// Sends what Xlib has buffered and waits until the server has handled it; events already queued
// are kept. It does not wait for the window manager to react, which is why callers poll
// afterwards.
void XDesktop::Sync() const { XSync(display, False); }

std::vector<unsigned long> XDesktop::Cardinals(Window window, const char* property) const {
    ::Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    // The length counts 32-bit units, so even a large icon comes in one read. Any type is accepted
    // because callers read window ids as well as numbers. A missing property leaves data null, and
    // the result is empty.
    if (XGetWindowProperty(display, window, AtomNamed(property), 0, 1 << 24, False, AnyPropertyType, &type, &format, &count,
                           &after, &data) == Success && data && format == 32) {
        const auto* longs = reinterpret_cast<const unsigned long*>(data);   // Xlib hands 32-bit items as longs
        values.assign(longs, longs + count);
    }
    // Freed outside the test above, since a property of another format also allocates data
    // although no values are taken from it.
    if (data) XFree(data);
    return values;
}

ScreenRect XDesktop::WorkArea() const {
    const std::vector<unsigned long> area = Cardinals(DefaultRootWindow(display), "_NET_WORKAREA");
    // The property holds four numbers for each virtual desktop; the first four belong to the first
    // one. Fewer than four gives a zero rectangle, which Start reads as not ready.
    if (area.size() < 4) return {};
    return {static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]), static_cast<int>(area[3])};
}

bool XDesktop::AddBottomPanel(int height) {
    const Screen* screen = DefaultScreenOfDisplay(display);
    // On a screen 800 high a 40 pixel panel has its top at 760, and the work area must shrink to a
    // height of exactly 760 before this method reports success.
    const int width = WidthOfScreen(screen), top = HeightOfScreen(screen) - height;
    panel = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, top, width, height, 0, 0, 0x303030);
    // Xlib takes 32-bit property items as longs, so the atom is held in one, whatever the
    // platform's long size.
    const unsigned long dock = AtomNamed("_NET_WM_WINDOW_TYPE_DOCK");
    XChangeProperty(display, panel, AtomNamed("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&dock), 1);
    // left, right, top, bottom, then the start and end of each side's span
    const unsigned long strut[12] = {0, 0, 0, static_cast<unsigned long>(height), 0, 0, 0, 0, 0, 0,
                                     0, static_cast<unsigned long>(width - 1)};
    // The same array serves both properties: the partial strut takes all twelve values, the older
    // one just the first four.
    const auto announce = [&] {
        XChangeProperty(display, panel, AtomNamed("_NET_WM_STRUT_PARTIAL"), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(strut), 12);
        XChangeProperty(display, panel, AtomNamed("_NET_WM_STRUT"), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(strut), 4);
        Sync();
    };
    announce();
    XMapWindow(display, panel);
    Sync();
    // a manager still starting up may miss the panel's mapping: it is shown again, its struts
    // said again, until the free area leaves them out
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
        // Ten looks, 50 ms apart, give the manager half a second to respond before the panel is
        // hidden and shown again. The deadline is checked only between these rounds.
        for (int i = 0; i < 10; ++i) {
            if (WorkArea().height == top) return true;
            Pause(0.05);
        }
        XUnmapWindow(display, panel);
        Sync();
        Pause(0.1);
        announce();
        XMapWindow(display, panel);
        Sync();
    }
    return false;
}

std::optional<XWindow> XDesktop::WaitForWindow(const std::string& windowClass, double seconds) const {
    // the one that stays: a program may make a window and replace it (SDL does, for a GL visual)
    std::optional<XWindow> seen;
    // The clock restarts whenever the answer changes, also when it changes to nothing. A window
    // seen at 0.0 s and replaced at 0.3 s means the second is returned shortly after 0.8 s, so
    // `seconds` must leave room for that half second.
    auto since = Clock::now();
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < deadline) {
        const std::optional<XWindow> now = ViewableWindow(windowClass);
        if (now != seen) {
            seen = now;
            since = Clock::now();
        } else if (seen && Clock::now() - since > std::chrono::milliseconds(500)) {
            return seen;
        }
        Pause(0.05);
    }
    return std::nullopt;
}

std::optional<XWindow> XDesktop::ViewableWindow(const std::string& windowClass) const {
    {
        // The manager's list holds the windows it manages, so menus and other windows that bypass
        // it are not considered.
        for (const unsigned long client : Cardinals(DefaultRootWindow(display), "_NET_CLIENT_LIST")) {
            XClassHint hint{};
            if (!XGetClassHint(display, client, &hint)) continue;
            // Compared before the strings are freed. It is the class that must match, not the
            // instance name in res_name.
            const bool match = hint.res_class && windowClass == hint.res_class;
            if (hint.res_name) XFree(hint.res_name);
            if (hint.res_class) XFree(hint.res_class);
            XWindowAttributes attributes{};
            // A minimised window stays in the list but is not viewable, so the map state is
            // checked as well.
            if (match && XGetWindowAttributes(display, client, &attributes) && attributes.map_state == IsViewable)
                return client;
        }
    }
    return std::nullopt;
}

bool XDesktop::Focus(XWindow window) const {
    // as a pager asks for it: the manager raises and focuses it
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = AtomNamed("_NET_ACTIVE_WINDOW");
    event.xclient.format = 32;
    // The source field of the message: 2 stands for a pager, whose request speaks for the user.
    event.xclient.data.l[0] = 2;
    event.xclient.data.l[1] = CurrentTime;
    // The manager listens on the root window with these masks, so the message goes there and names
    // its target in the window field.
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    Sync();
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
        Window focused = 0;
        int revert = 0;
        XGetInputFocus(display, &focused, &revert);
        // The focus must be on this very window; a child of it holding the focus does not count.
        if (focused == window) return true;
        Pause(0.05);
    }
    return false;
}

ScreenRect XDesktop::ClientRect(Window window) const {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    int x = 0, y = 0;
    Window child = 0;
    // The attributes give a position relative to the parent, which is the frame once the manager
    // has reparented the window. Translating the window's own corner to the root gives screen
    // pixels.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

ScreenRect XDesktop::FrameRect(Window window) const {
    const ScreenRect client = ClientRect(window);
    const std::vector<unsigned long> extents = Cardinals(window, "_NET_FRAME_EXTENTS");   // left, right, top, bottom
    // A window without extents is its own frame. With a client at 100,120 of 640x480 and extents
    // 1, 1, 20, 5 the frame is at 99,100 and measures 642x505.
    if (extents.size() < 4) return client;
    return {client.x - static_cast<int>(extents[0]), client.y - static_cast<int>(extents[2]),
            client.width + static_cast<int>(extents[0] + extents[1]),
            client.height + static_cast<int>(extents[2] + extents[3])};
}

bool XDesktop::HasState(Window window, const char* state) const {
    ::Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    // Asking for the atom type means a property of another type returns no items, and the answer
    // is then false.
    if (XGetWindowProperty(display, window, AtomNamed("_NET_WM_STATE"), 0, 64, False, XA_ATOM, &type, &format, &count,
                           &after, &data) == Success && data) {
        const auto* atoms = reinterpret_cast<const ::Atom*>(data);
        for (unsigned long i = 0; i < count; ++i) found = found || atoms[i] == AtomNamed(state);
    }
    if (data) XFree(data);
    return found;
}

void XDesktop::Maximise(Window window) const {
    // as a pager asks: add both maximised states
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = AtomNamed("_NET_WM_STATE");
    event.xclient.format = 32;
    // 1 asks to add the states rather than remove or toggle them. One message carries both
    // directions, so the window grows in a single step; the method returns without waiting for it.
    event.xclient.data.l[0] = 1;
    event.xclient.data.l[1] = static_cast<long>(AtomNamed("_NET_WM_STATE_MAXIMIZED_VERT"));
    event.xclient.data.l[2] = static_cast<long>(AtomNamed("_NET_WM_STATE_MAXIMIZED_HORZ"));
    event.xclient.data.l[3] = 2;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    Sync();
}

bool XDesktop::WaitForSize(Window window, int width, int height, double seconds) const {
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    // With no time given the size is never looked at, and the answer is false even if it already
    // fits.
    while (Clock::now() < deadline) {
        const ScreenRect rect = ClientRect(window);
        if (rect.width == width && rect.height == height) return true;
        Pause(0.05);
    }
    return false;
}

std::vector<unsigned long> XDesktop::Icon(Window window) const { return Cardinals(window, "_NET_WM_ICON"); }

void XDesktop::Click(int x, int y) const {
    // Button events carry no position and land where the pointer is, so the move must reach the
    // server first. The pauses let a program that samples its input once a frame see move, press
    // and release apart.
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    Sync();
    Pause(0.1);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    Sync();
    Pause(0.1);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    Sync();
}

void XDesktop::Press(unsigned long keysym, const std::vector<unsigned long>& modifiers) const {
    // XTest works with keys, not characters: a capital and its small letter share one keycode, so
    // a capital needs Shift among the modifiers. Those go down before the key and come up after
    // it, or they would stay held for whatever follows.
    for (const unsigned long modifier : modifiers) XTestFakeKeyEvent(display, XKeysymToKeycode(display, modifier), True, 0);
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, keysym), True, 0);
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, keysym), False, 0);
    for (const unsigned long modifier : modifiers) XTestFakeKeyEvent(display, XKeysymToKeycode(display, modifier), False, 0);
    Sync();
}

ScreenPixels XDesktop::Grab(const ScreenRect& rect) const {
    ScreenPixels pixels;
    XImage* image = XGetImage(display, DefaultRootWindow(display), rect.x, rect.y, static_cast<unsigned>(rect.width),
                              static_cast<unsigned>(rect.height), AllPlanes, ZPixmap);
    // A rectangle that reaches outside the screen makes the request fail; the caller then gets
    // zero sizes and no pixels, which Save refuses.
    if (!image) return pixels;
    pixels.width = rect.width;
    pixels.height = rect.height;
    pixels.rgba.resize(static_cast<std::size_t>(rect.width) * rect.height * 4);
    for (int y = 0; y < rect.height; ++y)
        for (int x = 0; x < rect.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            uint8_t* out = pixels.rgba.data() + (static_cast<std::size_t>(y) * rect.width + x) * 4;
            // The shifts fit the 24-bit screen that Start asks for, with red in the top byte:
            // pixel 0x336699 becomes 51, 102, 153.
            out[0] = static_cast<uint8_t>((pixel & image->red_mask) >> 16);
            out[1] = static_cast<uint8_t>((pixel & image->green_mask) >> 8);
            out[2] = static_cast<uint8_t>(pixel & image->blue_mask);
            out[3] = 255;
        }
    XDestroyImage(image);
    return pixels;
}

bool XDesktop::Save(const ScreenPixels& pixels, const std::string& path) {
    return !pixels.rgba.empty() && engine::writeRgbaPng(path, pixels.rgba.data(), pixels.width, pixels.height);
}
