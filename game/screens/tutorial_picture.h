#pragma once

class Graphics;
class PCImage;

// The picture beside a tutorial's text. Things that the play field puts together from parts are put together here too.
struct TutorialPicture {
    // Its left edge is at `x`, and it is centred in the band from `top` down.
    void Draw(Graphics* g, int x, int top, int bandHeight) const;

    PCImage** handle;
    int cel;
    float scale;
    float ghostPhase;
};
