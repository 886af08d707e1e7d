/*
 * Builds an emitter from a property list, then simulates and draws its particles. create fills
 * config_ once; after onEnter has scheduled the emitter, update adds particles through emit, moves
 * them and drops the expired, and draw turns those left in particles_ into textured squares. emit
 * works out per-second deltas for size, rotation and colour at birth, so update has just to apply
 * them. Positions stay in the emitter's coordinates, so moving the node carries along the
 * particles already in the air.
 */
#include "scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "resources/Assets.h"
#include "resources/PropertyList.h"
#include "resources/TextureCache.h"
#include "scene/Director.h"
#include "scene/DrawContext.h"

namespace eng {

ParticleSystem::ParticleSystem() { setAnchorPoint({0.5f, 0.5f}); }

Ptr<ParticleSystem> ParticleSystem::create(const std::string& plistName) {
    auto ps = make<ParticleSystem>();
    auto doc = loadPlistAsset(plistName);
    if (!doc || !doc->isDict()) return ps;  // logged; an emitter that shows nothing
    auto f = [&](const char* key, float fallback = 0) {
        const PlistValue* v = doc->find(key);
        return v ? float(v->asDouble(fallback)) : fallback;
    };
    ParticleConfig& c = ps->config_;
    c.maxParticles = std::clamp(int(f("maxParticles", 50)), 0, 5000);
    c.duration = f("duration", -1);
    c.emissionRate = f("emissionRate", 0);
    c.gravity = Vec2(f("gravityx"), f("gravityy"));
    c.sourceVariance = Vec2(f("sourcePositionVariancex"), f("sourcePositionVariancey"));
    c.speed = f("speed");
    c.speedVariance = f("speedVariance");
    c.angle = f("angle");
    c.angleVariance = f("angleVariance");
    // update divides by the lifespan to derive a rate, so it must stay above zero.
    c.lifespan = std::max(0.01f, f("particleLifespan", 1));
    c.lifespanVariance = f("particleLifespanVariance");
    c.startSize = f("startParticleSize", 10);
    c.startSizeVariance = f("startParticleSizeVariance");
    c.endSize = f("finishParticleSize", -1);
    c.endSizeVariance = f("finishParticleSizeVariance");
    c.rotationStart = f("rotationStart");
    c.rotationStartVariance = f("rotationStartVariance");
    c.rotationEnd = f("rotationEnd");
    c.rotationEndVariance = f("rotationEndVariance");
    const char* parts[4] = {"Red", "Green", "Blue", "Alpha"};
    for (int i = 0; i < 4; ++i) {
        c.startColor[i] = f(("startColor" + std::string(parts[i])).c_str(), 1);
        c.startColorVariance[i] = f(("startColorVariance" + std::string(parts[i])).c_str(), 0);
        // Keys come out as finishColorRed and so on; with no end alpha given, particles fade to
        // transparent.
        c.endColor[i] = f(("finishColor" + std::string(parts[i])).c_str(), i == 3 ? 0 : 1);
        c.endColorVariance[i] = f(("finishColorVariance" + std::string(parts[i])).c_str(), 0);
    }
    if (const PlistValue* t = doc->find("textureFileName")) c.texture = Assets::sibling(plistName, t->asString());
    if (!c.texture.empty()) ps->texture_ = TextureHold(c.texture);
    return ps;
}

// A xorshift step: the state must not be zero, or it would stay zero. 24 bits fit a float exactly,
// so the result runs from 0 to 1 with both ends possible. Emitters all start from the same seed
// and so repeat the same sequence.
float ParticleSystem::random01() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 7;
    rng_ ^= rng_ << 17;
    return float((rng_ >> 11) & 0xFFFFFF) / float(0xFFFFFF);
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // setAmbient marks just the entries that already exist, so scheduling comes first. A fresh
    // entry starts unmarked, hence the call on each entry to the stage.
    scheduleUpdate();
    Director::instance().scheduler().setAmbient(this, "update");
}

void ParticleSystem::emit() {
    const ParticleConfig& c = config_;
    Particle p;
    p.pos = Vec2(spread(c.sourceVariance.x), spread(c.sourceVariance.y));
    float a = (c.angle + spread(c.angleVariance)) * 3.14159265f / 180;
    float s = c.speed + spread(c.speedVariance);
    p.velocity = Vec2(std::cos(a) * s, std::sin(a) * s);
    // The floor matters when the variance exceeds the lifespan, and it keeps the divisions below
    // finite.
    p.life = std::max(0.05f, c.lifespan + spread(c.lifespanVariance));
    p.size = std::max(0.0f, c.startSize + spread(c.startSizeVariance));
    // With a negative end size the particle keeps the size it was born with, a delta of 0.
    // Otherwise 10 shrinking to 0 over 2 s gives -5 per second.
    float end = c.endSize < 0 ? p.size : std::max(0.0f, c.endSize + spread(c.endSizeVariance));
    p.sizeDelta = (end - p.size) / p.life;
    p.rotation = c.rotationStart + spread(c.rotationStartVariance);
    p.rotationDelta = (c.rotationEnd + spread(c.rotationEndVariance) - p.rotation) / p.life;
    for (int i = 0; i < 4; ++i) {
        p.color[i] = std::clamp(c.startColor[i] + spread(c.startColorVariance[i]), 0.0f, 1.0f);
        float e = std::clamp(c.endColor[i] + spread(c.endColorVariance[i]), 0.0f, 1.0f);
        p.colorDelta[i] = (e - p.color[i]) / p.life;
    }
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    elapsed_ += dt;
    bool emitting = config_.duration < 0 || elapsed_ < config_.duration;
    if (emitting && config_.maxParticles > 0) {
        // With 50 particles and a lifespan of 1 s the rate is 50: at 1/60 s a frame the carry
        // reaches 0.83, then 1.67, which emits one and keeps 0.67.
        float rate = config_.emissionRate > 0 ? config_.emissionRate : config_.maxParticles / config_.lifespan;
        emitCarry_ += rate * dt;
        while (emitCarry_ >= 1 && int(particles_.size()) < config_.maxParticles) {
            emit();
            emitCarry_ -= 1;
        }
        // Drops what built up while full; otherwise freed places would be refilled in a burst.
        if (int(particles_.size()) >= config_.maxParticles) emitCarry_ = 0;
    }
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity + config_.gravity * dt;
        p.pos = p.pos + p.velocity * dt;
        p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
        p.rotation += p.rotationDelta * dt;
        for (int i = 0; i < 4; ++i) p.color[i] = std::clamp(p.color[i] + p.colorDelta[i] * dt, 0.0f, 1.0f);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    // A finished emitter with no particle left changes nothing more: it stops asking for frames.
    if (!emitting && particles_.empty()) unschedule("update");
}

void ParticleSystem::draw(DrawContext& ctx, const Transform& world) {
    if (config_.texture.empty()) return;
    TextureInfo t = texture_.info();
    if (!t.id) return;
    Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Color3 tint = color();
    for (auto& p : particles_) {
        Transform m = world * Transform::translation(p.pos.x, p.pos.y) * Transform::rotationDegrees(p.rotation);
        float h = p.size / 2;
        // emit and update clamp colours to 0..1, so the product with a 0..255 tint fits a byte:
        // 0.5 with tint 200 gives 100.
        Color4 c{uint8_t(p.color[0] * tint.r), uint8_t(p.color[1] * tint.g), uint8_t(p.color[2] * tint.b),
                 uint8_t(p.color[3] * opacity())};
        ctx.drawTexture(t.id, m, Rect(-h, -h, p.size, p.size), uv, c);
    }
}

}  // namespace eng
