#pragma once

class Graphics;

// The one busy spinner: a short comet that circles inside a frame while something loads.
class Thinker {
public:
    // Places the spinner's centre. It does not spin before this, nor after Terminate.
    static void Init(int x, int y);
    static void Terminate();
    static void UpdateF(float dt);
    static void Draw(Graphics* g);
};
