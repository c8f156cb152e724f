#pragma once

#include <string_view>

#include "framework/util/int_code.h"

class AlphaButtonManager;
class Board;
class IntroDialog;
class MapButtons;

// What a map tells the player unasked: the guide to the very first level, or else at most one notice a visit.
class MapPrompts {
public:
    MapPrompts(Board& map, AlphaButtonManager& buttons) : map_(map), buttons_(buttons) {}

    // Leaves the player nothing to tap but the first level.
    void StartGuide();
    bool Guiding() const { return guide_ != Guide::Off; }
    bool PointsAtFirstLevel() const { return guide_ == Guide::Pointing; }
    // Tells it that a dialog has closed. True when that was the guide's own.
    bool GuideDialogClosed();
    void EndGuideOnceFollowed();

    // Picks the most pressing notice. False when there is none.
    bool ScheduleNotice(bool bonusMap, const MapButtons& mapButtons, float delay);

    // Whether the player has to wait for a dialog that is about to open.
    bool BlocksInput() const;
    // May open a dialog. Notices wait until the map is in.
    void Update(float ticks, bool mapIsIn);

private:
    enum class Guide { Off, Waiting, Pointing };
    enum class Notice { None, NewContest, AllTickets, ContestReplay, NewMissions, ClaimMission, ClaimAchievement };

    static Notice ChooseNotice(bool bonusMap, const MapButtons& mapButtons);
    void ShowGuideDialog();
    void Show(Notice notice);
    IntroDialog& LeadToButton(IntCode button, std::string_view headline, std::string_view text);

    Board& map_;
    AlphaButtonManager& buttons_;
    Guide guide_ = Guide::Off;
    Notice notice_ = Notice::None;
    float delay_ = 0;  // Ticks until the guide's dialog or the notice.
};

// Opens the notice of a new contest; the very first one also explains what tournaments are.
void AnnounceContest();
