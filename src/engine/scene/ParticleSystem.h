// ParticleSystem — a gravity-mode emitter read from a particle plist.
//
// Particles live in the system's own space, so its position, scale and rotation carry them.
// The system emits for `duration` seconds (-1: for ever) and ends once its last particle dies;
// with auto-remove on, an ended system removes itself from its parent.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Renderer.h"

#include <string>
#include <vector>

namespace engine {

class Texture;

class ParticleSystem : public Node {
public:
    // the emitter's settings, as the plist's keys name them
    struct Config {
        int             maxParticles = 50;
        float           duration = -1;
        float           life = 1, lifeVar = 0;
        float           startSize = 10, startSizeVar = 0, endSize = 10, endSizeVar = 0;
        float           startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
        float           angle = 90, angleVar = 0;
        float           speed = 0, speedVar = 0;
        Vec2            gravity;
        float           radialAccel = 0, radialAccelVar = 0, tangentialAccel = 0, tangentialAccelVar = 0;
        Vec2            sourcePosition, sourcePositionVar;
        float           startColor[4] = {1, 1, 1, 1}, startColorVar[4] = {};
        float           endColor[4] = {1, 1, 1, 0}, endColorVar[4] = {};
        BlendMode       blend = BlendMode::Alpha;
        std::string     textureFile;
    };

    // making: null (and a log line) for a missing or malformed plist
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithConfig(const Config& config, Texture* texture = nullptr);
    static bool         parsePlist(const std::string& xml, Config& out, std::string& error);
    bool                init(const Config& config, Texture* texture);

    // emitting
    void                setDuration(float seconds) { config_.duration = seconds; }
    float               getDuration() const { return config_.duration; }
    void                setLife(float seconds) { config_.life = seconds; }
    float               getLife() const { return config_.life; }
    void                setLifeVar(float seconds) { config_.lifeVar = seconds; }
    void                setTotalParticles(int count) { config_.maxParticles = count; }
    int                 getTotalParticles() const { return config_.maxParticles; }
    void                stopSystem() { active_ = false; }
    void                resetSystem();
    bool                isActive() const { return active_; }
    std::size_t         getParticleCount() const { return particles_.size(); }
    const Config&       getConfig() const { return config_; }

    // ending
    void                setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    bool                isAutoRemoveOnFinish() const { return autoRemove_; }
    bool                isFinished() const { return !active_ && particles_.empty(); }

    void                update(float dt) override;
    void                draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    void                onEnter() override;

                        ParticleSystem() = default;
private:
    struct Particle {
        Vec2            position, velocity;
        float           radialAccel, tangentialAccel;
        float           color[4], deltaColor[4];
        float           size, deltaSize;
        float           spin, deltaSpin;
        float           timeLeft;
    };
    void                emit();

    Config              config_;
    RefPtr<Texture>     texture_;
    std::vector<Particle> particles_;
    std::vector<Vertex> vertices_;
    std::vector<int>    indices_;
    float               elapsed_ = 0;
    float               emitCounter_ = 0;
    bool                active_ = true;
    bool                autoRemove_ = false;
};

} // namespace engine
