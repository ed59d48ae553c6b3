// Pictures of the session's board (see pictures.h).
#include "pictures.h"

#include <stdexcept>

#include "files/file_io.h"
#include "picture/png_writer.h"
#include "picture/svg_writer.h"

namespace orvane {

namespace {

const std::vector<CObj>* ShownBodies(const Session& session) {
    if (!session.PotentialFieldCurrent() || !session.PotentialField->Bodies) return nullptr;
    return &*session.PotentialField->Bodies;
}

}  // namespace

const std::vector<PictureFormat>& StillPictureFormats() {
    static const std::vector<PictureFormat> formats = {
        {"Изображения PNG (*.png)", ".png", PictureKind::Png},
        {"Рисунки SVG (*.svg)", ".svg", PictureKind::Svg},
    };
    return formats;
}

const PictureFormat& AnimationFormat() {
    static const PictureFormat format{"Анимация GIF (*.gif)", ".gif", PictureKind::Gif};
    return format;
}

BoardPicture SessionPicture(const Session& session, PictureLayout layout) {
    return BoardPicture(session.board, ShownBodies(session), layout);
}

FileResult SavePicture(const Session& session, const std::string& path, PictureKind kind,
                       PictureLayout layout) {
    return CatchWriteErrors(path, [&] {
        const BoardPicture picture = SessionPicture(session, layout);
        if (kind == PictureKind::Svg) {
            WriteFileReplacing(path, SvgText(picture));
            return;
        }
        WriteFileReplacing(path, PngBytes(picture.Width(), picture.Height(),
                                          [&](int64_t y, Pixel* row) { picture.Row(y, row); }));
    });
}

AnimationRecording::AnimationRecording(const Session& session, PictureLayout layout,
                                       int64_t delayMilliseconds, size_t byteCap)
    : layout_(layout),
      gif_(SessionPicture(session, layout).Width(), SessionPicture(session, layout).Height(),
           GifDelayCentiseconds(delayMilliseconds), byteCap) {
    Add(session);
}

bool AnimationRecording::Add(const Session& session) {
    const BoardPicture picture = SessionPicture(session, layout_);
    return gif_.AddFrame(
        [&](int64_t y, Pixel* row) { picture.RowWithin(y, gif_.Width(), row); });
}

FileResult AnimationRecording::Finish(const std::string& path) {
    return CatchWriteErrors(path, [&] { WriteFileReplacing(path, gif_.Finish()); });
}

}  // namespace orvane
