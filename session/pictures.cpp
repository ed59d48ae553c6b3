// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the session's board (see pictures.h).
#include "pictures.h"

#include <stdexcept>

#include "files/file_io.h"
#include "picture/png_writer.h"
#include "picture/svg_writer.h"

namespace orvane {

namespace {

// Makes still pictures and animations of a session's board. SessionPicture draws from the live
// session, while CopyForPicture takes copies a picture can be made from later; both include the
// bodies only while the potential field is current. StillPictureBytes encodes one picture, and
// AnimationRecording feeds a picture per Add to a GifAnimation whose frame size is fixed at the
// start. The recording checks the size itself, but SavePicture does not call CheckPictureFits, so
// its callers do that first.
const std::vector<CObj>* ShownBodies(const Session& session) {
    if (!session.PotentialFieldCurrent() || !session.PotentialField()->Bodies) return nullptr;
    // Points at the bodies the session's field holds, not at a copy, so it must not be kept across
    // a change of the session.
    return &*session.PotentialField()->Bodies;
}

const PictureLimits* PixelLimits(PictureKind kind) {
    switch (kind) {
        case PictureKind::Png: return &kPngLimits;
        case PictureKind::Gif: return &kGifLimits;
        case PictureKind::Svg: return nullptr;
    }
    return nullptr;
}

// The size is checked before the animation's frames are made.
GifAnimation CheckedAnimation(const Session& session, PictureLayout layout,
                              int64_t delayMilliseconds, size_t byteCap) {
    CheckPictureFits(session.board(), PictureKind::Gif, layout);
    const BoardPicture picture = SessionPicture(session, layout);
    return GifAnimation(picture.Width(), picture.Height(), GifDelayCentiseconds(delayMilliseconds),
                        byteCap);
}

}  // namespace

const std::vector<PictureFormat>& StillPictureFormats() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<PictureFormat> formats = {
        {MessageKey::FilterPng, ".png", PictureKind::Png},
        {MessageKey::FilterSvg, ".svg", PictureKind::Svg},
    };
    return formats;
}

const PictureFormat& AnimationFormat() {
    static const PictureFormat format{MessageKey::FilterGif, ".gif", PictureKind::Gif};
    return format;
}

void CheckPictureFits(const Board& board, PictureKind kind, PictureLayout layout) {
    if (const PictureLimits* limits = PixelLimits(kind))
        CheckPictureSize(board.ColCount, board.RowCount, layout, *limits);
}

BoardPicture SessionPicture(const Session& session, PictureLayout layout) {
    return BoardPicture(session.board(), ShownBodies(session), layout);
}

BoardPicture PictureCopy::Picture(PictureLayout layout) const {
    return BoardPicture(board, bodies ? &*bodies : nullptr, layout);
}

PictureCopy CopyForPicture(const Session& session) {
    PictureCopy copy{session.board(), std::nullopt};
    if (const std::vector<CObj>* bodies = ShownBodies(session)) copy.bodies = *bodies;
    return copy;
}

std::string StillPictureBytes(const BoardPicture& picture, PictureKind kind,
                              const RowsMade& rowsMade) {
    // Every kind other than Svg is encoded as PNG below. The SVG path returns without ever calling
    // rowsMade.
    if (kind == PictureKind::Svg) return SvgText(picture);
    return PngBytes(
        picture.Width(), picture.Height(),
        [&](int64_t y, Pixel* row) {
            picture.Row(y, row);
            // y counts from 0, so row 0 reports 1 and the last row reports the full height.
            if (rowsMade) rowsMade(y + 1);
        },
        picture.Colors());
}

FileResult SavePicture(const Session& session, const std::string& path, PictureKind kind,
                       PictureLayout layout) {
    return CatchWriteErrors(path, [&] {
        // The picture is encoded in full before WriteFileReplacing is entered, so a fault in
        // encoding leaves an old file as it was. Being inside the lambda, it also ends as a failed
        // result.
        WriteFileReplacing(path, StillPictureBytes(SessionPicture(session, layout), kind));
    });
}

// The size check runs while gif_ is being initialised, so a board too large throws before a
// recording exists. The board as it stands then becomes the first frame.
AnimationRecording::AnimationRecording(const Session& session, PictureLayout layout,
                                       int64_t delayMilliseconds, size_t byteCap)
    : layout_(layout), gif_(CheckedAnimation(session, layout, delayMilliseconds, byteCap)) {
    Add(session);
}

bool AnimationRecording::Add(const Session& session) {
    const BoardPicture picture = SessionPicture(session, layout_);
    return gif_.AddFrame([&](int64_t y, Pixel* row) { picture.RowWithin(y, gif_.Width(), row); });
}

FileResult AnimationRecording::Finish(const std::string& path) {
    return CatchWriteErrors(path, [&] { WriteFileReplacing(path, gif_.Finish()); });
}

}  // namespace orvane
