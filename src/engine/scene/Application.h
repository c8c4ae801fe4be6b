// Application — what the platform starts and tells about moves to the background and back.
#pragma once

namespace engine {

class Application {
public:
    virtual             ~Application() = default;

    // start-up: context attributes first, then launch (false stops the program)
    virtual void        initGLContextAttrs() {}
    virtual bool        applicationDidFinishLaunching() = 0;

    // the window was minimised or closed / restored
    virtual void        applicationDidEnterBackground() = 0;
    virtual void        applicationWillEnterForeground() = 0;
};

} // namespace engine
