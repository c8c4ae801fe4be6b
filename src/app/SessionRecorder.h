// SessionRecorder — writes down every input of a session as an input script, with the times of the
// program's clock, so that --script plays the same session again.
//
// It hears what the engine hands out, from before every other listener: each touch pressed, moved
// and released (a press and release in one frame at one point is a tap), the Back key, and the app
// leaving and regaining the screen, however they came (a window, a script, the bot). Each frame's
// input gets the time the frame started at, which is when a script's line would be played; the
// quit line closes the script at the time the session ended.
//
// The record is written as the store is: into a temporary file beside the path, a frame's lines at
// a time, and renamed over the path when the session ends; until then an earlier file there stays.
#pragma once

#include "app/InputScript.h"
#include "engine/base/Ref.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/store/AtomicFile.h"

#include <memory>
#include <string>
#include <vector>

class SessionRecorder {
public:
                            SessionRecorder() = default;
                            ~SessionRecorder();             // stops listening
                            SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder&        operator=(const SessionRecorder&) = delete;

    // starting: the file made anew with the header's lines as comments, then the engine's input
    // heard; false and a message when the file cannot be written
    bool                    Start(const std::string& path, const std::vector<std::string>& header, std::string& error);

    // each turn of the program's loop: the clock as the turn begins; the app's state after the script
    // and the bot had their say, and after the frame (a change in the frame came before its input)
    void                    BeginTurn(double now, bool inBackground);
    void                    BeforeFrame(bool inBackground);
    void                    AfterFrame(bool inBackground);

    // the end of the session: its quit line, at the time it ended, and the file put in place; false
    // and a message when any of it could not be written
    bool                    Finish(double now, std::string& error);

private:
    enum class Phase { Began, Moved, Ended };
    struct Heard {
        Phase               phase;
        int                 finger;
        engine::Vec2        point;
        bool                back = false;
    };

    void                    NoteApp(bool inBackground);
    void                    Write(ScriptCommand command);
    void                    WriteHeard();
    void                    Flush();

    std::unique_ptr<engine::AtomicFileWriter> file;
    std::string             path;
    std::string             pending;                // lines not yet handed to the file
    double                  turnTime = 0;
    bool                    background = false;
    bool                    finished = false;
    std::vector<Heard>      heard;                  // this frame's input, in the order it was handed out
    engine::RefPtr<engine::EventListenerTouchOneByOne> touches;
    engine::RefPtr<engine::EventListenerKeyboard> keys;
};
