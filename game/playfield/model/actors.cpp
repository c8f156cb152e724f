/*
 * Defines the special members of Actors where its element types are complete, as destroying
 * objects held by unique_ptr requires.
 */
#include "game/playfield/model/actors.h"

#include "game/actors/bad_faller.h"
#include "game/actors/big_obstacle.h"
#include "game/actors/changer.h"
#include "game/actors/teleporter.h"
#include "game/playfield/rules/lightning.h"
#include "game/playfield/rules/marble_laser.h"

Actors::Actors() : teleporters(kTeleporters) {}
Actors& Actors::operator=(Actors&&) noexcept = default;
Actors::~Actors() = default;
