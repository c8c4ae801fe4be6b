/*
 * Simulates and draws a fountain of short-lived particles described by a plist. create parses each
 * plist once into a Config and finds its texture, and init stores both in the node. A timer set up
 * in onEnter calls update every frame, which emits new particles, moves the living ones, drops the
 * expired ones and can take a finished system out of its parent. draw then turns each particle
 * into a textured quad and sends them all in one call. Particles live in the node's own space, so
 * moving the node moves those already in flight.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Saturate.h"
#include "engine/scene/Create.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"
#include "engine/store/FileUtils.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <unordered_map>

namespace engine {

namespace {

// Shared by onEnter, which starts the timer, and update, which stops it; the two must use the same
// key.
constexpr const char* kUpdateKey = "ParticleSystem.update";
constexpr int kGlOne = 1;

// -1..1
float spread() { return std::uniform_real_distribution<float>(-1.0f, 1.0f)(random()); }
// A base of 10 with a variance of 2 gives a value between 8 and 12.
float vary(float base, float variance) { return base + variance * spread(); }

// a soft white dot for systems whose image is missing
Texture* makeDotTexture() {
    GraphicsDevice* device = GraphicsDevice::current();
    // With no device there is nothing to upload to, and the system is left with a null texture.
    if (!device) return nullptr;
    constexpr int kSize = 32;
    std::vector<uint8_t> rgba(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Pixel centres are mapped to -1..1, so the dot is symmetric: x = 0 gives -0.96875 and
            // x = 31 gives 0.96875.
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
            // Opacity falls in a straight line from the middle to nothing at distance 1. The
            // corners lie about 1.37 away and would go negative without the clamp.
            const float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            uint8_t* p = &rgba[static_cast<std::size_t>((y * kSize + x) * 4)];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(a * 255);
        }
    return device->createTexture(kSize, kSize, rgba.data());
}

using Values = std::map<std::string, std::string>;

// a value that is not a finite number (text, "nan", beyond a float) counts as missing
float number(const Values& v, const char* key, float fallback) {
    const auto it = v.find(key);
    if (it == v.end()) return fallback;
    const float value = std::strtof(it->second.c_str(), nullptr);
    return std::isfinite(value) ? value : fallback;
}

// more would only cost memory and frames: no effect of ours comes near it
constexpr int kMostParticles = 10000;

void colour(const Values& v, const char* prefix, float out[4]) {
    static constexpr const char* kParts[] = {"Red", "Green", "Blue", "Alpha"};
    // The value already in out is the fallback, so a missing part keeps what Config starts with.
    // The keys are joined from both halves, as in startColorRed.
    for (int i = 0; i < 4; ++i) out[i] = number(v, (std::string(prefix) + kParts[i]).c_str(), out[i]);
}

} // namespace

// ---- the plist ------------------------------------------------------------------

bool ParticleSystem::parsePlist(const std::string& xml, Config& out, std::string& error) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        error = doc.ErrorStr() ? doc.ErrorStr() : "not XML";
        return false;
    }
    const tinyxml2::XMLElement* plist = doc.FirstChildElement("plist");
    const tinyxml2::XMLElement* dict = plist ? plist->FirstChildElement("dict") : nullptr;
    if (!dict) {
        error = "no <plist><dict>";
        return false;
    }
    Values values;
    for (const tinyxml2::XMLElement* key = dict->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        // Keys and values are neighbours in the dict, not nested, so the value is simply the next
        // element.
        const tinyxml2::XMLElement* value = key->NextSiblingElement();
        if (!value || !key->GetText()) {
            error = "a key without a value";
            return false;
        }
        const std::string kind = value->Name();
        std::string text = value->GetText() ? value->GetText() : "";
        // These elements hold their value in their name and have no text, so they are turned into
        // digits that number() can read.
        if (kind == "true" || kind == "false") text = kind == "true" ? "1" : "0";
        // When a key occurs twice, the later value wins.
        values[key->GetText()] = text;
    }
    // a count below one particle (0.5 among them) is no count
    if (!values.count("maxParticles") || number(values, "maxParticles", 0) < 1) {
        error = "maxParticles is missing";
        return false;
    }
    if (number(values, "emitterType", 0) != 0) log("ParticleSystem: only gravity emitters are drawn; treating as one");

    Config c;
    // Saturated before the cut, as a float may be too large for an int. A file that asks for 50000
    // gets 10000.
    c.maxParticles = std::min(saturate<int>(number(values, "maxParticles", 0)), kMostParticles);
    // A negative duration means the system emits without end; update tests for it.
    c.duration = number(values, "duration", -1);
    c.life = number(values, "particleLifespan", 1);
    c.lifeVar = number(values, "particleLifespanVariance", 0);
    c.startSize = number(values, "startParticleSize", 10);
    c.startSizeVar = number(values, "startParticleSizeVariance", 0);
    // Falls back to the start size, so a file without an end size keeps its particles the same
    // size, variance aside. The end spin does likewise.
    c.endSize = number(values, "finishParticleSize", c.startSize);
    c.endSizeVar = number(values, "finishParticleSizeVariance", 0);
    c.startSpin = number(values, "rotationStart", 0);
    c.startSpinVar = number(values, "rotationStartVariance", 0);
    c.endSpin = number(values, "rotationEnd", c.startSpin);
    c.endSpinVar = number(values, "rotationEndVariance", 0);
    c.angle = number(values, "angle", 90);
    c.angleVar = number(values, "angleVariance", 0);
    c.speed = number(values, "speed", 0);
    c.speedVar = number(values, "speedVariance", 0);
    c.gravity = {number(values, "gravityx", 0), number(values, "gravityy", 0)};
    c.radialAccel = number(values, "radialAcceleration", 0);
    c.radialAccelVar = number(values, "radialAccelVariance", 0);
    c.tangentialAccel = number(values, "tangentialAcceleration", 0);
    c.tangentialAccelVar = number(values, "tangentialAccelVariance", 0);
    c.sourcePosition = {number(values, "sourcePositionx", 0), number(values, "sourcePositiony", 0)};
    c.sourcePositionVar = {number(values, "sourcePositionVariancex", 0), number(values, "sourcePositionVariancey", 0)};
    colour(values, "startColor", c.startColor);
    colour(values, "startColorVariance", c.startColorVar);
    colour(values, "finishColor", c.endColor);
    colour(values, "finishColorVariance", c.endColorVar);
    // Only the destination factor decides the blend mode. The default differs from kGlOne, so a
    // file without the key gets Alpha.
    c.blend = saturate<int>(number(values, "blendFuncDestination", 771)) == kGlOne ? BlendMode::Additive
                                                                                      : BlendMode::Alpha;
    if (const auto it = values.find("textureFileName"); it != values.end()) c.textureFile = it->second;
    // Written only on success; after a failure the caller's Config is as it was.
    out = c;
    return true;
}

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    const std::string path = FileUtils::shared().fullPathForFilename(plistFile);
    if (path.empty()) {
        log("ParticleSystem: '%s' not found", plistFile.c_str());
        return nullptr;
    }
    // a file read once is kept, with the image it names, as textures are: the files stay while the
    // game runs, and an effect is made again and again
    struct Parsed {
        Config          config;
        std::string     image;
    };
    static std::unordered_map<std::string, Parsed> parsed;
    // Looked up by the resolved path, so different names that lead to the same path share one
    // entry.
    auto it = parsed.find(path);
    if (it == parsed.end()) {
        Parsed file;
        std::string error;
        if (!parsePlist(FileUtils::shared().getStringFromFile(path), file.config, error)) {
            log("ParticleSystem: '%s' is malformed: %s", path.c_str(), error.c_str());
            // Leaves before the entry is stored, so a malformed file is read and logged again at
            // the next attempt.
            return nullptr;
        }
        if (!file.config.textureFile.empty()) {
            // the image may sit beside the plist
            const std::string beside = path.substr(0, path.rfind('/') + 1) + file.config.textureFile;
            file.image = FileUtils::shared().isFileExist(beside) ? beside : file.config.textureFile;
        }
        it = parsed.emplace(path, std::move(file)).first;
    }
    const Parsed& file = it->second;
    // The map keeps the image name, not the texture, so the texture cache is asked for each new
    // system.
    return createWithConfig(file.config, file.image.empty() ? nullptr : TextureCache::shared().addImage(file.image));
}

ParticleSystem* ParticleSystem::createWithConfig(const Config& config, Texture* texture) {
    return createAutoreleased<ParticleSystem>(config, texture);
}

bool ParticleSystem::init(const Config& config, Texture* texture) {
    config_ = config;
    // The dot is built anew for each system that comes without a texture.
    texture_ = texture ? texture : makeDotTexture();
    return true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // A system removed without cleanup still has its timer when it enters again, and must not get
    // a second one. After a cleanup the timer is gone and is made here.
    if (!isScheduled(kUpdateKey)) schedule([this](float dt) { update(dt); }, kUpdateKey);
}

// Starts the effect over from nothing: living particles vanish at once and emission is switched on
// again, even after the duration ran out.
void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

// ---- simulation -----------------------------------------------------------------

void ParticleSystem::emit() {
    const Config& c = config_;
    Particle p{};
    // The rates below divide by this, so a zero or negative life, which a large variance can
    // produce, is raised to a millisecond.
    p.timeLeft = std::max(0.001f, vary(c.life, c.lifeVar));
    p.position = {c.sourcePosition.x + c.sourcePositionVar.x * spread(),
                  c.sourcePosition.y + c.sourcePositionVar.y * spread()};
    for (int i = 0; i < 4; ++i) {
        p.color[i] = std::clamp(vary(c.startColor[i], c.startColorVar[i]), 0.0f, 1.0f);
        const float end = std::clamp(vary(c.endColor[i], c.endColorVar[i]), 0.0f, 1.0f);
        // A change per second that reaches the end value just as the life runs out: from 1 to 0
        // over 2 seconds is -0.5. Size and spin work the same way.
        p.deltaColor[i] = (end - p.color[i]) / p.timeLeft;
    }
    p.size = std::max(0.0f, vary(c.startSize, c.startSizeVar));
    p.deltaSize = (std::max(0.0f, vary(c.endSize, c.endSizeVar)) - p.size) / p.timeLeft;
    p.spin = vary(c.startSpin, c.startSpinVar);
    p.deltaSpin = (vary(c.endSpin, c.endSpinVar) - p.spin) / p.timeLeft;
    // The angle runs counter-clockwise from the right, so 90 sends particles straight up. A
    // negative speed sends them the opposite way.
    const float radians = vary(c.angle, c.angleVar) * std::numbers::pi_v<float> / 180;
    const float speed = vary(c.speed, c.speedVar);
    p.velocity = {std::cos(radians) * speed, std::sin(radians) * speed};
    p.radialAccel = vary(c.radialAccel, c.radialAccelVar);
    p.tangentialAccel = vary(c.tangentialAccel, c.tangentialAccelVar);
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (active_) {
        // Emitting a full set per average life keeps the count near the maximum: 100 particles
        // living 2 seconds need 50 a second.
        const float rate = config_.life > 0 ? config_.maxParticles / config_.life : 0;
        // Fractions carry over between frames. At 50 a second, a frame of 0.05 s adds 2.5: two
        // particles come out and 0.5 waits for the next frame.
        emitCounter_ += dt * rate;
        while (emitCounter_ >= 1 && static_cast<int>(particles_.size()) < config_.maxParticles) {
            emit();
            emitCounter_ -= 1;
        }
        // Drops the backlog while the system is full; otherwise it would pour out in a burst as
        // soon as places came free.
        if (static_cast<int>(particles_.size()) >= config_.maxParticles) emitCounter_ = 0;
        elapsed_ += dt;
        // Ends emission only; living particles play on. A duration of 0 still gets the emission of
        // one update.
        if (config_.duration >= 0 && elapsed_ >= config_.duration) active_ = false;
    }
    for (Particle& p : particles_) {
        p.timeLeft -= dt;
        const Vec2 offset = p.position - config_.sourcePosition;
        const float distance = offset.length();
        // A particle exactly at the source has no outward direction. It gets zero radial and
        // tangential pull instead of a division by zero.
        const Vec2 radial = distance > 0 ? offset * (1 / distance) : Vec2();
        // The radial direction turned a quarter counter-clockwise, so a positive tangential
        // acceleration swirls that way around the source.
        const Vec2 tangential{-radial.y, radial.x};
        p.velocity += (config_.gravity + radial * p.radialAccel + tangential * p.tangentialAccel) * dt;
        // Uses the velocity just updated above, so the order of these two lines affects the path.
        p.position += p.velocity * dt;
        // The last step can overshoot the end colour slightly; draw clamps it.
        for (int i = 0; i < 4; ++i) p.color[i] += p.deltaColor[i] * dt;
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.spin += p.deltaSpin * dt;
    }
    // Runs after the step, so expired particles are not drawn. The survivors keep their order, and
    // with it which one covers which.
    std::erase_if(particles_, [](const Particle& p) { return p.timeLeft <= 0; });
    if (autoRemove_ && isFinished() && getParent()) {
        unschedule(kUpdateKey);
        // the pool ends it after this frame, not inside its own timer
        retain();
        // Hands the extra reference to the pool, so the release inside removeFromParent is not the
        // last one while update is still on the stack.
        autorelease();
        removeFromParent();
    }
}

// ---- drawing ----------------------------------------------------------------------

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (particles_.empty()) return;
    // Clearing keeps the memory, so the buffers are reused from frame to frame.
    vertices_.clear();
    indices_.clear();
    const float opacity = getOpacity() / 255.0f;
    const auto channel = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255); };
    for (const Particle& p : particles_) {
        const float half = p.size / 2;
        // Negated because a positive spin turns clockwise, as node rotation does, while cos and
        // sin turn counter-clockwise.
        const float radians = -p.spin * std::numbers::pi_v<float> / 180;
        const float cs = std::cos(radians) * half, sn = std::sin(radians) * half;
        const Color4B color{channel(p.color[0]), channel(p.color[1]), channel(p.color[2]),
                            channel(p.color[3] * opacity)};
        const int base = static_cast<int>(vertices_.size());
        // Half the size is already multiplied into cs and sn. At spin 0 the corners run from
        // bottom left through bottom right and top right to top left.
        const Vec2 corners[4] = {{-cs + sn, -sn - cs}, {cs + sn, sn - cs}, {cs - sn, sn + cs}, {-cs - sn, -sn + cs}};
        // Paired with the corners by index; the second coordinate is 0 at the top edge of the quad
        // and 1 at the bottom.
        const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        for (int i = 0; i < 4; ++i) vertices_.push_back({nodeToWorld.apply(p.position + corners[i]), color, uvs[i]});
        // Two triangles share the diagonal from corner 0 to corner 2. The third particle starts at
        // vertex 8 and adds 8, 9, 10, 8, 10, 11.
        for (const int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    }
    renderer.drawTriangles(texture_.get(), vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()), config_.blend);
}

} // namespace engine
