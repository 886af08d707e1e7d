// A particle emitter read from a particle property list (the key layout particle editors
// write: maxParticles, duration, gravityx/y, speed, angle, particleLifespan, sizes,
// colours with variances, sourcePositionVariancex/y, textureFileName ...). Gravity mode
// only. Particles live in the emitter's own coordinates. The emitter draws its random
// numbers from a generator of its own, so snow never changes the game's question draws.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "resources/TextureCache.h"
#include "scene/Node.h"

namespace eng {

struct ParticleConfig {
    int maxParticles = 50;
    float duration = -1;  // -1: for ever
    float emissionRate = 0;  // particles per second; 0: maxParticles / lifespan
    Vec2 gravity, sourceVariance;
    float speed = 0, speedVariance = 0, angle = 0, angleVariance = 0;
    float lifespan = 1, lifespanVariance = 0;
    float startSize = 10, startSizeVariance = 0, endSize = -1, endSizeVariance = 0;
    float rotationStart = 0, rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0;
    float startColor[4] = {1, 1, 1, 1}, startColorVariance[4] = {0, 0, 0, 0};
    float endColor[4] = {1, 1, 1, 0}, endColorVariance[4] = {0, 0, 0, 0};
    std::string texture;
};

class ParticleSystem : public Node {
public:
    static Ptr<ParticleSystem> create(const std::string& plistName);
    ParticleSystem();
    const ParticleConfig& config() const { return config_; }
    size_t particleCount() const { return particles_.size(); }

    void onEnter() override;
    void update(float dt) override;
    void draw(DrawContext& ctx, const Transform& world) override;
    std::string dumpFrame() const override { return config_.texture; }

private:
    struct Particle {
        Vec2 pos, velocity;
        float life = 0, age = 0, size = 0, sizeDelta = 0, rotation = 0, rotationDelta = 0;
        float color[4], colorDelta[4];
    };
    float random01();
    float spread(float variance) { return (random01() * 2 - 1) * variance; }
    void emit();

    ParticleConfig config_;
    TextureHold texture_;
    std::vector<Particle> particles_;
    float emitCarry_ = 0, elapsed_ = 0;
    uint64_t rng_ = 0x9E3779B97F4A7C15ull;
};

}  // namespace eng
