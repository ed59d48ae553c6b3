// SPDX-License-Identifier: GPL-3.0-or-later
// Colours as Windows colour values: red + 256 * green + 65536 * blue, or a system colour of the
// user's colour scheme (high byte 0xFF).
#pragma once

#include <cstdint>

namespace orvane {

using TColor = uint32_t;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clBlack = 0x000000;
constexpr TColor clBackground = 0xFF000001;  // system colour: the desktop background
constexpr TColor clBtnFace = 0xFF00000F;     // system colour: the face of buttons

/// The desktop background has no counterpart on every desktop: occupied cells show the classic
/// teal of a Windows desktop (as 0xRRGGBB), which stands apart from the trail's blue and the empty
/// cells' white.
inline constexpr uint32_t kDesktopBackgroundRgb = 0x008080;

inline constexpr bool IsSystemColor(TColor c) { return (c & 0xFF000000u) == 0xFF000000u; }

/// A dying cell of `state` (2 to states - 1) under a rule of `states` states: the live cells' teal
/// faded toward the empty cells' white, the youngest dying state a third of the way, so that it
/// stands apart from the live cells however many states there are, the oldest seven-eighths of it,
/// short of the empty cells; evenly in between. Each channel moves in thousandths of the way.
inline constexpr TColor DyingColor(int state, int states) {
    constexpr uint32_t kYoungest = 333, kOldest = 875;
    const int dying = states - 2;
    const uint32_t way = dying <= 1 ? 500
                                    : kYoungest + (kOldest - kYoungest) *
                                                      static_cast<uint32_t>(state - 2) /
                                                      static_cast<uint32_t>(dying - 1);
    auto channel = [&](uint32_t live) { return live + (255u - live) * way / 1000u; };
    const uint32_t red = (kDesktopBackgroundRgb >> 16) & 0xFF;
    const uint32_t green = (kDesktopBackgroundRgb >> 8) & 0xFF;
    const uint32_t blue = kDesktopBackgroundRgb & 0xFF;
    return channel(red) + 256u * channel(green) + 65536u * channel(blue);
}

}  // namespace orvane
