/*
 * Keeps particles in a list whose order is the drawing order, front lowest. Each pass first runs
 * down a particle's pause and then hands it the updates until it reports its end. Start sounds
 * belong to the pause: they play when it runs out, or on adding to the top if there is none.
 */
#include "framework/particles/particle_manager.h"

#include <algorithm>
#include <vector>

#include "framework/graphics/graphics.h"
#include "framework/scene/board.h"

PCParticle& ParticleManager::addParticle(std::unique_ptr<PCParticle> particle) {
    // The pause is read before the particle is moved into the list. With a pause, advance plays
    // the sound later.
    if (particle->pause <= 0) playStartSound(*particle);
    return *particles_.emplace_back(std::move(particle));
}

PCParticle& ParticleManager::addParticleFirst(std::unique_ptr<PCParticle> particle) {
    return *particles_.emplace_front(std::move(particle));
}

void ParticleManager::playStartSound(const PCParticle& particle) {
    if (particle.getStartSound()) Board::PlaySound(particle.getStartSound(), particle.getStartSoundVolume());
}

bool ParticleManager::advance(PCParticle& particle, float dt) {
    if (particle.pause > 0) {
        particle.pause -= dt;
        // This branch is reached once per pause, so the sound plays once. The particle's own
        // updates begin on the next pass: a pause of 3 at a dt of 1 uses up three passes.
        if (particle.pause <= 0) playStartSound(particle);
        return true;
    }
    return particle.update(dt);
}

void ParticleManager::update(float dt) {
    // Ended particles stay until the pass is over, as others may still look at them.
    std::vector<decltype(particles_)::iterator> ended;
    // List iterators survive insertions, so a particle may add others from its update. It must not
    // clear the manager, as that would leave this loop and the gathered iterators dangling.
    for (auto place = particles_.begin(); place != particles_.end(); ++place) {
        if (!advance(**place, dt)) ended.push_back(place);
    }
    for (; !ended.empty(); ended.pop_back()) particles_.erase(ended.back());
}

void ParticleManager::draw(Graphics* g) {
    const Color color = g->GetColor();
    const DrawMode mode = g->GetDrawMode();
    for (const auto& particle : particles_) {
        if (particle->pause <= 0 || particle->drawWhilePaused) particle->draw(g);
    }
    g->SetColor(color.WithAlpha(255));
    g->SetDrawMode(mode);
}

bool ParticleManager::hasParticle(const PCParticle* particle) const {
    // Only addresses are compared, and the given pointer is never read through.
    return std::ranges::any_of(particles_, [particle](const auto& held) { return held.get() == particle; });
}

// The radius is squared once here because particles compare it with a squared distance.
void ParticleManager::addDirectionalEffect(int kind, float x, float y, float radius, float strength, float extra) {
    for (const auto& particle : particles_)
        particle->addDirectionalEffect(kind, x, y, radius * radius, strength, extra);
}
