/*
 * Records a session's touches, Back keys and trips to the background as input script lines. The
 * listeners only queue what they hear; AfterFrame turns the queue into lines and appends them to
 * the file. A turn calls BeginTurn, BeforeFrame and AfterFrame in that order, because each line
 * takes its time from BeginTurn. Finish writes what is left, adds the quit and commits the file.
 */
#include "app/SessionRecorder.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"

#include <limits>

namespace {
// before every other listener, so nothing can hide an input from it
constexpr int kFirst = std::numeric_limits<int>::min();

engine::EventDispatcher& Events() { return *engine::Director::getInstance()->getEventDispatcher(); }
}

// The listeners' callbacks hold this object's address, so they must leave the dispatcher before it
// goes. Both are null if Start was not called or failed.
SessionRecorder::~SessionRecorder() {
    if (touches) Events().removeEventListener(touches.get());
    if (keys) Events().removeEventListener(keys.get());
}

bool SessionRecorder::Start(const std::string& path_, const std::vector<std::string>& header, std::string& error) {
    path = path_;
    file = std::make_unique<engine::AtomicFileWriter>(path);
    for (const std::string& line : header) pending += "# " + line + "\n";
    // Written at once so that a path that cannot be written is reported here, before any listener
    // is registered.
    Flush();
    if (!file->ok()) {
        error = "cannot write the record " + path + ": " + file->error();
        // Without a file, later writes do nothing and Finish returns true, as this failure has
        // already been reported.
        file.reset();
        return false;
    }

    // it claims every touch without swallowing it, so it hears the rest of each touch and so does everyone else
    touches.reset(engine::EventListenerTouchOneByOne::create());
    touches->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        heard.push_back({Phase::Began, touch->getId(), touch->getLocation()});
        return true;
    };
    touches->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        heard.push_back({Phase::Moved, touch->getId(), touch->getLocation()});
    };
    touches->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        heard.push_back({Phase::Ended, touch->getId(), touch->getLocation()});
    };
    Events().addEventListenerWithFixedPriority(touches.get(), kFirst);

    // the game acts on the Back key's release; no other key does anything in it
    keys.reset(engine::EventListenerKeyboard::create());
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event*) {
        if (key == engine::KeyCode::Back) heard.push_back({Phase::Ended, 0, {}, true});
    };
    Events().addEventListenerWithFixedPriority(keys.get(), kFirst);
    return true;
}

// Takes the background state as the baseline without writing a line; a change during the turn then
// shows up against it in NoteApp.
void SessionRecorder::BeginTurn(double now, bool inBackground) {
    turnTime = now;
    background = inBackground;
}

void SessionRecorder::BeforeFrame(bool inBackground) { NoteApp(inBackground); }

void SessionRecorder::AfterFrame(bool inBackground) {
    // Goes before the queued input, so a trip's line precedes touches with the same time, and the
    // parser's stable sort keeps that order on replay.
    NoteApp(inBackground);
    WriteHeard();
    Flush();
}

bool SessionRecorder::Finish(double now, std::string& error) {
    if (finished || !file) return true;
    finished = true;
    // Input still queued since the last frame gets the closing time and lands before the quit
    // line.
    turnTime = now;
    WriteHeard();
    Write({.time = now, .kind = ScriptCommand::Kind::Quit});
    Flush();
    // Committed only if every append worked; the second test then covers the commit itself.
    if (file->ok()) file->commit();
    if (file->ok()) return true;
    error = "cannot write the record " + path + ": " + file->error();
    return false;
}

// a frame's lines in one write; after a failure nothing more is tried, and Finish says so
void SessionRecorder::Flush() {
    if (!file || pending.empty()) return;
    file->append(pending);
    pending.clear();
}

void SessionRecorder::NoteApp(bool inBackground) {
    // Only a change is written, so calling this twice in a frame gives one line per trip.
    if (inBackground == background) return;
    background = inBackground;
    Write({.time = turnTime, .kind = inBackground ? ScriptCommand::Kind::Background : ScriptCommand::Kind::Foreground});
}

void SessionRecorder::Write(ScriptCommand command) {
    if (file) pending += ScriptLine(command) + "\n";
}

void SessionRecorder::WriteHeard() {
    // A press and a release merge only when they are neighbours in the queue with the same finger
    // and point. At 7.5 seconds, a press and release at 300, 250 become "7.500 tap 300 250". If a
    // move or another finger's event lies between them, they stay separate lines.
    for (std::size_t i = 0; i < heard.size(); ++i) {
        const Heard& h = heard[i];
        ScriptCommand command{.time = turnTime, .point = h.point, .finger = h.finger};
        if (h.back) {
            command.kind = ScriptCommand::Kind::Back;
        } else if (h.phase == Phase::Began && i + 1 < heard.size() && !heard[i + 1].back &&
                   heard[i + 1].phase == Phase::Ended && heard[i + 1].finger == h.finger &&
                   heard[i + 1].point == h.point) {
            // pressed and released in one frame at one point: a tap
            command.kind = ScriptCommand::Kind::Tap;
            // A tap has no finger in a script, so the touch id is dropped.
            command.finger = 0;
            // Steps over the release, which the tap already stands for.
            ++i;
        } else {
            command.kind = h.phase == Phase::Began   ? ScriptCommand::Kind::Press
                           : h.phase == Phase::Moved ? ScriptCommand::Kind::Move
                                                     : ScriptCommand::Kind::Release;
        }
        Write(command);
    }
    heard.clear();
}
