// SPDX-License-Identifier: GPL-3.0-or-later
// The export thread (see picture_export.h).
#include "picture_export.h"

#include <stdexcept>

#include "files/file_io.h"

namespace orvane {

namespace {

// Thrown from inside the encoder to leave it; not an error, so nothing reports it.
struct GivenUp {};

}  // namespace

bool PictureExport::Start(std::shared_ptr<const PictureCopy> copy, const std::string& path,
                          PictureKind kind, PictureLayout layout,
                          std::function<void(const Message& error)> done) {
    if (givenUp_.load() || Busy()) return false;
    serial_.fetch_add(1);
    rowsDone_.store(0);
    rowsTotal_.store(0);
    return worker_.Start(
        [this, copy = std::move(copy), path, kind, layout] {
            const BoardPicture picture = copy->Picture(layout);
            if (kind == PictureKind::Png) rowsTotal_.store(static_cast<int32_t>(picture.Height()));
            auto heed = [this] {
                if (givenUp_.load()) throw GivenUp{};
            };
            FileResult written;
            try {
                written = CatchWriteErrors(path, [&] {
                    const std::string bytes = StillPictureBytes(picture, kind, [&](int64_t rows) {
                        rowsDone_.store(static_cast<int32_t>(rows), std::memory_order_relaxed);
                        heed();
                    });
                    // The file is touched only once the picture is whole; its writing is not given
                    // up, so the file is then either the old one or the new one.
                    heed();
                    WriteFileReplacing(path, bytes);
                });
            } catch (const GivenUp&) {
                return;
            }
            if (!written.ok) throw MessageError(written.error);
        },
        std::move(done));
}

}  // namespace orvane
