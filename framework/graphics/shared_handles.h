#pragma once

class ImageFont;
class PCImage;

// The assets that the framework's own widgets draw. The game's catalogue fills them; they are null until it has.
inline PCImage* IMAGE__FADE_CLOUD_LEFT = nullptr;
inline PCImage* IMAGE__FADE_CLOUD_RIGHT = nullptr;
inline PCImage* IMAGE__PERM_SYNCH_PANEL = nullptr;
inline PCImage* IMAGE__PERM_THINKER_FRAME = nullptr;
inline PCImage* IMAGE__PERM_THINKER_PARTICLE = nullptr;
inline ImageFont* FONT__OINGO_24 = nullptr;
