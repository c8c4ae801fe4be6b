-- The replay's window: the game's own 394 x 700, drawn as fast as it can (no vsync), with neither
-- a depth nor a stencil buffer, as the game asks for its window. Only the modules a replay uses.
function love.conf(t)
    t.identity = "quorvel-replay"
    t.window.title = "Quorvel replay"
    t.window.width = 394
    t.window.height = 700
    t.window.vsync = 0
    t.window.msaa = 0
    t.window.depth = nil
    t.window.stencil = false
    t.window.highdpi = false
    t.window.resizable = false
    t.modules.audio = false
    t.modules.sound = false
    t.modules.joystick = false
    t.modules.physics = false
    t.modules.video = false
    t.modules.touch = false
    t.modules.thread = false
end
