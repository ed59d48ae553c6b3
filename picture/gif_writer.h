// SPDX-License-Identifier: GPL-3.0-or-later
// Animated GIF through giflib: frames of one size become an endlessly repeating animation kept in
// memory up to a cap, each frame stored as the rectangle in which it differs from the one before.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "picture/board_picture.h"
#include "picture/picture_size.h"

struct GifFileType;

namespace orvane {

/// The largest side of a frame, in pixels, well below the format's 65535: every frame is made on
/// the thread that steps, with the board held, at every shown step.
inline constexpr int64_t kMaxGifSide = 4096;

/// What an animation holds and keeps: the frame being made and the one before it, four bytes a
/// pixel each, and for one row its colour indices and a row cut to the frame's width.
inline constexpr PictureLimits kGifLimits{"GIF", kMaxGifSide, 2 * 4, 1 + 4};

/// A frame's delay in hundredths of a second for a delay in milliseconds: rounded, and at least 2,
/// the shortest one that viewers show as written.
int32_t GifDelayCentiseconds(int64_t milliseconds);

class GifAnimation {
public:
    /// Frames of width by height pixels (each side from 1 to kMaxGifSide), each shown for
    /// delayCentiseconds, the file at most byteCap bytes. Throws on a size out of range.
    GifAnimation(int64_t width, int64_t height, int32_t delayCentiseconds, size_t byteCap);
    ~GifAnimation();
    GifAnimation(const GifAnimation&) = delete;
    GifAnimation& operator=(const GifAnimation&) = delete;

    /// Adds a frame whose rows come from rows; false, adding nothing, when the frame would take
    /// the file beyond its cap (and every later call is false too). Throws when giflib fails,
    /// naming its reason.
    bool AddFrame(const RowSource& rows);
    int64_t Frames() const { return frames_; }
    bool Full() const { return full_; }
    int64_t Width() const { return width_; }
    int64_t Height() const { return height_; }

    /// The file's bytes; no frame can be added afterwards.
    std::string Finish();

private:
    /// Throws giflib's reason for an error code, or bad_alloc when the file's bytes found no room.
    void Fail(int error) const;
    void Check(int result) const;
    void PutFrame(int64_t left, int64_t top, int64_t width, int64_t height);

    int64_t width_;
    int64_t height_;
    int32_t delay_;
    size_t cap_;
    int64_t frames_ = 0;
    bool full_ = false;
    // Where giflib's output goes; giflib's write callback must not throw, so running out of memory
    // is noted here and reported once giflib has given up.
    struct Output {
        std::string bytes;
        bool outOfMemory = false;
    };
    Output out_;
    GifFileType* gif_ = nullptr;
    std::vector<Pixel> previous_;
    std::vector<Pixel> current_;
};

}  // namespace orvane
