#pragma once

class Graphics;
class ScreenLayout;

// The hourglass and "Starts in ..." or "Ends in ...", at the height of the layout's "time". Hours are padded with
// zeros to `hourDigits`. Draws nothing while there is no contest.
void DrawTimeLeft(Graphics* g, const ScreenLayout& layout, int hourDigits);
