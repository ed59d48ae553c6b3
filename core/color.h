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
/// fading toward the empty cells' white in equal steps, each channel (state - 1) / (states - 1) of
/// the way, so that the oldest state stays a step short of white.
inline constexpr TColor DyingColor(int state, int states) {
    auto channel = [&](uint32_t live) {
        return live +
               (255u - live) * static_cast<uint32_t>(state - 1) / static_cast<uint32_t>(states - 1);
    };
    const uint32_t red = (kDesktopBackgroundRgb >> 16) & 0xFF;
    const uint32_t green = (kDesktopBackgroundRgb >> 8) & 0xFF;
    const uint32_t blue = kDesktopBackgroundRgb & 0xFF;
    return channel(red) + 256u * channel(green) + 65536u * channel(blue);
}

}  // namespace orvane
