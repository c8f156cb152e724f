/*
 * Holds the one settings object, built with its defaults on first use.
 */
#include "engine/settings.h"

namespace engine {

Settings& settings() {
    static Settings current;
    return current;
}

}  // namespace engine
