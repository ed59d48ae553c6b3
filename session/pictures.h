// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the session's board, as the window shows it (bodies in their colours while the
// potential field is current): a PNG or SVG file of the board, and an animation recording the
// board at every shown step. The window and the batch runner both make their pictures here, and
// both check a picture's size here before making it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "picture/board_picture.h"
#include "picture/gif_writer.h"
#include "session/load_save.h"

namespace orvane {

enum class PictureKind { Png, Svg, Gif };

struct PictureFormat {
    /// The entry of the save dialog, "Описание (*.ext)".
    Message filter;
    /// The name ending with its dot.
    std::string ending;
    PictureKind kind;
};

/// The formats of a still picture of the board: PNG first, then SVG (small boards only).
const std::vector<PictureFormat>& StillPictureFormats();
/// The format of the animation.
const PictureFormat& AnimationFormat();

/// Throws, naming the largest cell size that fits, when the board's picture in a pixel format
/// (PNG, GIF) is larger than the format holds or than the memory boards may take now
/// (CheckPictureSize). SVG holds no pixels: its limit is on cells, and SvgText keeps it.
void CheckPictureFits(const Board& board, PictureKind kind, PictureLayout layout);

/// The board as the window shows it; the session must stay unchanged while the picture is used.
BoardPicture SessionPicture(const Session& session, PictureLayout layout);

/// What a picture shows of the session, copied, so that the picture can be made while the board
/// goes on: the layers at one bit a cell, and the bodies whose colours show.
struct PictureCopy {
    Board board;
    /// While the potential field is current and has its bodies.
    std::optional<std::vector<CObj>> bodies;

    /// The copy as the window shows it; the copy must outlive the picture.
    BoardPicture Picture(PictureLayout layout) const;
};
PictureCopy CopyForPicture(const Session& session);

/// Called as each row of a PNG has been made, with the number of rows made; it may throw, which
/// gives the picture up.
using RowsMade = std::function<void(int64_t rows)>;

/// The bytes of a PNG or SVG file of the picture.
std::string StillPictureBytes(const BoardPicture& picture, PictureKind kind,
                              const RowsMade& rowsMade = {});

/// Writes the board as a PNG or SVG file, replacing an old file only once the new one is complete.
FileResult SavePicture(const Session& session, const std::string& path, PictureKind kind,
                       PictureLayout layout);

/// The cap on an animation's file: frames that would take it further are not recorded.
inline constexpr size_t kAnimationByteCap = size_t{64} << 20;

/// An animated GIF of the board as it stands when recording starts and at every shown step after,
/// kept in memory up to kAnimationByteCap and written when it is finished. Every frame has the
/// size of the first: a board that grows later is cut, one that shrinks is padded with white.
class AnimationRecording {
public:
    /// Throws (with a message for the user) when the board's picture is too large for a frame
    /// (CheckPictureFits).
    AnimationRecording(const Session& session, PictureLayout layout, int64_t delayMilliseconds,
                       size_t byteCap = kAnimationByteCap);

    /// Records the board as it stands now; false once the cap has been reached.
    bool Add(const Session& session);
    bool Full() const { return gif_.Full(); }
    int64_t Frames() const { return gif_.Frames(); }
    /// Writes the file, replacing an old one only once the new one is complete.
    FileResult Finish(const std::string& path);

private:
    PictureLayout layout_;
    GifAnimation gif_;
};

}  // namespace orvane
