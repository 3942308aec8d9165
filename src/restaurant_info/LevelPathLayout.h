#pragma once
// Where the level path puts its stops: level buttons and the gift box after them, three to a row, the rows
// running left to right and back again like a lane, the middle stop of each row a little lower so that every
// row bends. Positions are canvas pixels from the top centre of the path's content, y down.

#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ladle::level_path {

constexpr int Columns = 3;
constexpr float ColumnStep = 150;  // between the centres of neighbouring stops in a row
constexpr float RowStep = 150;     // between rows; the stars hang below each plate
constexpr float FirstRow = 78;     // the first row's centre below the top: room for the selection ring
constexpr float BottomRoom = 88;   // below the last row's centre: its stars and the gift box's key counter
constexpr float Bend = 18;         // how much lower the middle stop of a row sits

constexpr float DotStep = 14;        // between the dots that join two stops
constexpr float StopClearance = 60;  // no dot nearer a stop's centre than this: the plate and its stars

/// The centre of stop `index` (0 = the first level).
inline engine::vec2 Slot(int index) {
    const int row = index / Columns;
    int column = index % Columns;
    if (row % 2 == 1) column = Columns - 1 - column;
    const float x = (column - (Columns - 1) / 2.0f) * ColumnStep;
    const float bend = column == Columns / 2 ? Bend : 0;
    return {x, FirstRow + row * RowStep + bend};
}

/// The height of a content that holds `stops` stops.
inline float Height(int stops) {
    if (stops <= 0) return 0;
    float lowest = 0;
    for (int i = (stops - 1) / Columns * Columns; i < stops; ++i)
        lowest = std::max(lowest, Slot(i).y);
    return lowest + BottomRoom;
}

/// The dots between two stops, evenly spread over the stretch that neither stop covers, as offsets from
/// `from`. None when the stops are too close for one.
inline std::vector<engine::vec2> Dots(engine::vec2 from, engine::vec2 to) {
    const engine::vec2 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    const float free = length - 2 * StopClearance;
    if (free < 0) return {};
    const int count = static_cast<int>(free / DotStep) + 1;
    const float start = StopClearance + (free - (count - 1) * DotStep) / 2;
    std::vector<engine::vec2> dots;
    for (int i = 0; i < count; ++i)
        dots.push_back(d * ((start + i * DotStep) / length));
    return dots;
}

}  // namespace ladle::level_path
