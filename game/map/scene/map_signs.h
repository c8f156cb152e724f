#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/map/model/map_model.h"

class Atlas;
class Graphics;

// What is written on the four boards of the bonus map. The boards themselves are decorations.
class MapSigns {
public:
    MapSigns(const MapModel& map, Atlas& atlas);

    // The sign that a tap on this map point works, if any.
    static std::optional<MapSign> SignAt(IntPoint mapPoint);

    void RefreshConnection();
    void Draw(Graphics* g, const Rect& view) const;

private:
    // An icon and a text, centred together. The heights are below the first row's.
    struct Row {
        std::string_view icon;
        std::string text;
        int iconY;
        int textY;
        int gap;
    };

    void DrawPiece(Graphics* g, std::string_view name, Point center) const;
    void DrawRows(Graphics* g, Point top, std::span<const Row> rows) const;
    void DrawTournament(Graphics* g, Point foot) const;
    void DrawAnnouncedContest(Graphics* g, Point foot) const;
    void DrawRunningContest(Graphics* g, Point foot) const;
    void DrawLeaderboard(Graphics* g, Point foot) const;
    void DrawFunStats(Graphics* g, Point foot) const;
    void DrawBonusLevels(Graphics* g, Point foot) const;

    Atlas& atlas_;
    std::array<std::optional<Point>, kMapSignCount> feet_;
    const PCImage* flag_;
    int totalScore_;
    bool connected_ = false;
};
