#pragma once

#include <list>
#include <memory>
#include <vector>

class BadFaller;
class BigObstacle;
class Changer;
class Lightning;
class MarbleLaser;
class Teleporter;

// Everything that lives on the field beside the cells.
struct Actors {
    static constexpr int kTeleporters = 6;

    Actors();
    Actors& operator=(Actors&&) noexcept;
    ~Actors();

    // Bosses come last. A linked list, as obstacles add one another while it is walked.
    std::list<std::unique_ptr<BigObstacle>> obstacles;
    // Off the field, but alive until the end of the frame: one of their own calls may still be running.
    std::vector<std::unique_ptr<BigObstacle>> retired;

    std::vector<std::unique_ptr<Changer>> changers;
    std::vector<std::unique_ptr<MarbleLaser>> lasers;
    std::vector<std::unique_ptr<Lightning>> lightnings;
    std::vector<std::unique_ptr<BadFaller>> lavaBlobs;
    std::vector<Teleporter> teleporters;

    std::vector<int> fireGroupSizes;  // By group id.
    std::vector<int> countedFireGroups;
    std::vector<int> bossBallDestinations;  // Cell indexes.
};
