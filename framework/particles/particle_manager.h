#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <span>
#include <utility>

#include "framework/particles/pc_particle.h"

class PCImage;

// Owns one layer of particles, and updates and draws them from the lowest to the topmost. Particles may add others
// while they update: those added on top start in the same pass, those added underneath in the next.
class ParticleManager {
public:
    // Makes a particle on top of the others: auto& spark = manager.add<FadingParticle>(x, y, &image). It has started
    // by the time it is set up, so a start sound given to it afterwards plays only at the end of a pause. A particle
    // that is to sound at once is set up first and then given to addParticle.
    template <typename Particle, typename... Arguments>
    Particle& add(Arguments&&... arguments) {
        return static_cast<Particle&>(
            *particles_.emplace_back(std::make_unique<Particle>(std::forward<Arguments>(arguments)...)));
    }

    // Makes a particle underneath the others.
    template <typename Particle, typename... Arguments>
    Particle& addFirst(Arguments&&... arguments) {
        return static_cast<Particle&>(
            addParticleFirst(std::make_unique<Particle>(std::forward<Arguments>(arguments)...)));
    }

    // On top. Without a pause the particle's start sound plays at once.
    PCParticle& addParticle(std::unique_ptr<PCParticle> particle);
    // Underneath. Without a pause the particle's start sound never plays.
    PCParticle& addParticleFirst(std::unique_ptr<PCParticle> particle);

    // A ring of particles that burst outward at about power squared, plus (vx, vy), and then fall. They start at
    // `radius` from the centre; a negative radius means anywhere up to that far.
    void addPoffEffect(float x, float y, PCImage** image, int count, float power, int r, int g, int b, float vx,
                       float vy, float radius, bool rotating, bool additive);
    // Particles spaced evenly round a closed shape. They fly outward (1), inward (-1) or anywhere (0).
    void addCurvePoofEffect(float x, float y, PCImage** image, int count, std::span<const Point> shape, float size,
                            float seconds, float outward, float scale, bool additive);

    void addDirectionalEffect(int kind, float x, float y, float radius, float strength, float extra);

    void update(float dt);
    // Leaves the draw mode and the colour as they were, but fully opaque.
    void draw(Graphics* g);
    void clear() { particles_.clear(); }

    // Whoever keeps a pointer to a particle asks this before using it.
    bool hasParticle(const PCParticle* particle) const;
    std::size_t size() const { return particles_.size(); }
    bool empty() const { return particles_.empty(); }
    auto begin() const { return particles_.begin(); }
    auto end() const { return particles_.end(); }

private:
    static void playStartSound(const PCParticle& particle);
    // False when the particle has ended.
    static bool advance(PCParticle& particle, float dt);

    std::list<std::unique_ptr<PCParticle>> particles_;
};
