-- Replays one exported frame (a folder holding draws.txt and its textures' PNGs) and times it.
--
--     love bench/love FOLDER [frames N] [screenshot PATH]
--
-- Prints on stdout, each line as soon as it is known:
--     presented                      the first frame drawn, presented and its pixels done
--     memory RESIDENT_MB ANONYMOUS_MB   once that frame is up (VmRSS, RssAnon)
--     frame_ms MEDIAN N              N more frames, each drawn, presented and waited for
-- and with `screenshot`, the frame as the window holds it, as a PNG at PATH. A fault is one line
-- "error ..." on stderr and the exit status 1.
local ffi = require("ffi")

ffi.cdef [[
void *SDL_GL_GetProcAddress(const char *name);
typedef struct { float x, y, u, v; uint8_t r, g, b, a; } ReplayVertex;
]]

-- the same wait the game's window uses: everything asked of GL done
local glFinish = ffi.cast("void (*)(void)", ffi.C.SDL_GL_GetProcAddress("glFinish"))

local function fail(message)
    io.stderr:write("error " .. message .. "\n")
    love.event.quit(1)
    os.exit(1)
end

local function say(line)
    io.stdout:write(line .. "\n")
    io.stdout:flush()
end

local function readFile(path)
    local file = io.open(path, "rb")
    if not file then return nil end
    local bytes = file:read("*a")
    file:close()
    return bytes
end

local function numbers(line)
    local out = {}
    for word in line:gmatch("%S+") do out[#out + 1] = tonumber(word) end
    return out
end

-- SDL's blend modes as LÖVE names them: "blend" mixes by the source's alpha (the alpha too),
-- "add" adds colour times alpha and keeps the target's alpha, "none" writes the texel as it is
local blends = {
    none = {"replace", "premultiplied"},
    blend = {"alpha", "alphamultiply"},
    add = {"add", "alphamultiply"},
}

local function loadFrame(folder)
    local text = readFile(folder .. "/draws.txt")
    if not text then fail("cannot read " .. folder .. "/draws.txt") end
    local lines = {}
    for line in text:gmatch("[^\n]+") do lines[#lines + 1] = line end
    local frame = {textures = {}, draws = {}}
    local at = 1
    local function nextLine()
        local line = lines[at]
        at = at + 1
        return line
    end
    while at <= #lines do
        local line = nextLine()
        local kind = line:match("^(%a+)")
        if kind == "frame" then
            local w, h = line:match("^frame (%d+) (%d+)$")
            frame.width, frame.height = tonumber(w), tonumber(h)
        elseif kind == "texture" then
            local id, file = line:match("^texture (%d+) (%S+) %d+ %d+$")
            local bytes = id and readFile(folder .. "/" .. file)
            if not bytes then fail("cannot read the texture of: " .. line) end
            local image = love.graphics.newImage(love.filesystem.newFileData(bytes, file))
            image:setWrap("clamp", "clamp")
            frame.textures[tonumber(id)] = image
        elseif kind == "draw" then
            local texture, blend, filter, rest = line:match("^draw (%S+) (%a+) (%a+) (.*)$")
            local fields = numbers(rest)
            local clip = nil
            if rest:match("^%-") then
                fields = numbers(rest:sub(2))
            else
                clip = {fields[1], fields[2], fields[3], fields[4]}
                fields = {fields[5], fields[6]}
            end
            local vertexCount, indexCount = fields[1], fields[2]
            if not blends[blend] or not vertexCount or vertexCount < 1 then fail("a draw it cannot read: " .. line) end
            local image = nil
            if texture ~= "-" then
                image = frame.textures[tonumber(texture)]
                if not image then fail("a draw of a texture not listed: " .. line) end
            end
            -- the vertices as bytes: colours exactly as SDL had them, no rounding from 0..1
            local data = love.data.newByteData(ffi.sizeof("ReplayVertex") * vertexCount)
            local vertices = ffi.cast("ReplayVertex *", data:getFFIPointer())
            for i = 0, vertexCount - 1 do
                local v = numbers(nextLine() or "")
                if #v ~= 8 then fail("a vertex it cannot read in: " .. line) end
                vertices[i].x, vertices[i].y, vertices[i].u, vertices[i].v = v[1], v[2], v[3], v[4]
                vertices[i].r, vertices[i].g, vertices[i].b, vertices[i].a = v[5], v[6], v[7], v[8]
            end
            local mesh = love.graphics.newMesh({
                {"VertexPosition", "float", 2}, {"VertexTexCoord", "float", 2}, {"VertexColor", "byte", 4},
            }, vertexCount, "triangles", "static")
            mesh:setVertices(data)
            if indexCount > 0 then
                local map = numbers(nextLine() or "")
                if #map ~= indexCount then fail("indices it cannot read in: " .. line) end
                for i = 1, indexCount do map[i] = map[i] + 1 end
                mesh:setVertexMap(map)
            end
            if image then mesh:setTexture(image) end
            frame.draws[#frame.draws + 1] = {mesh = mesh, image = image, blend = blends[blend],
                                             filter = filter, clip = clip}
        else
            fail("a line it cannot read: " .. line)
        end
    end
    if not frame.width then fail("no frame line in " .. folder .. "/draws.txt") end
    return frame
end

local function draw(frame)
    love.graphics.setScissor()
    love.graphics.clear(0, 0, 0, 1)
    love.graphics.setColor(1, 1, 1, 1)
    for _, call in ipairs(frame.draws) do
        if call.clip then love.graphics.setScissor(call.clip[1], call.clip[2], call.clip[3], call.clip[4])
        else love.graphics.setScissor() end
        love.graphics.setBlendMode(call.blend[1], call.blend[2])
        -- a texture's filter is its own state, as in SDL: set as each draw asks
        if call.image then call.image:setFilter(call.filter, call.filter) end
        love.graphics.draw(call.mesh)
    end
    love.graphics.setScissor()
end

local function memory()
    local status = readFile("/proc/self/status") or ""
    local resident = tonumber(status:match("VmRSS:%s*(%d+)")) or 0
    local anonymous = tonumber(status:match("RssAnon:%s*(%d+)")) or 0
    return resident / 1024, anonymous / 1024
end

function love.run()
    local args = love.arg.parseGameArguments(arg)
    local folder = args[1]
    if not folder then fail("usage: love bench/love FOLDER [frames N] [screenshot PATH]") end
    local frames, screenshot = 0, nil
    for i = 2, #args - 1, 2 do
        if args[i] == "frames" then frames = tonumber(args[i + 1]) or 0
        elseif args[i] == "screenshot" then screenshot = args[i + 1]
        else fail("an argument it does not know: " .. args[i]) end
    end
    local frame = loadFrame(folder)
    local w, h = love.graphics.getDimensions()
    if w ~= frame.width or h ~= frame.height then
        love.window.setMode(frame.width, frame.height, {vsync = 0, stencil = false, highdpi = false})
    end

    draw(frame)
    love.graphics.present()
    glFinish()
    say("presented")
    say(string.format("memory %.2f %.2f", memory()))

    if screenshot then
        local written = false
        draw(frame)
        love.graphics.captureScreenshot(function(pixels)
            local file = io.open(screenshot, "wb")
            if file then
                file:write(pixels:encode("png"):getString())
                written = file:close()
            end
        end)
        love.graphics.present()
        if not written then fail("cannot write " .. screenshot) end
    end

    if frames > 0 then
        local spent = {}
        for i = 1, frames do
            love.event.pump()
            local began = love.timer.getTime()
            draw(frame)
            love.graphics.present()
            glFinish()
            spent[i] = (love.timer.getTime() - began) * 1000
        end
        table.sort(spent)
        local middle = (spent[math.floor((frames + 1) / 2)] + spent[math.floor(frames / 2) + 1]) / 2
        say(string.format("frame_ms %.4f %d", middle, frames))
    end
    return function() return 0 end
end
