#pragma once

// Puts every bridge back as it is at process start, so that the game can be launched again. Saves nothing.
void ResetBridges();
