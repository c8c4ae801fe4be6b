// The particle file reader: any text is read or refused without a fault, and what is read has a
// particle count an effect can use and finite numbers throughout.
#include "FuzzSupport.h"

#include "engine/scene/ParticleSystem.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SetUpOnce();
    engine::ParticleSystem::Config config;
    std::string error;
    if (engine::ParticleSystem::parsePlist(std::string(fuzz::Text(data, size)), config, error)) {
        if (config.maxParticles < 1 || config.maxParticles > 10000) fuzz::Broken("a particle count out of range");
        for (const float value : {config.duration, config.life, config.lifeVar, config.startSize, config.endSize,
                                  config.angle, config.speed, config.gravity.x, config.gravity.y})
            if (!std::isfinite(value)) fuzz::Broken("a particle value that is no finite number");
    } else if (error.empty()) {
        fuzz::Broken("a refused file without a reason");
    }
    fuzz::EndOfInput();
    return 0;
}
