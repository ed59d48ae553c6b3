// SPDX-License-Identifier: GPL-3.0-or-later
// The load thread (see file_load.h).
#include "file_load.h"

#include <memory>

namespace orvane {

bool FileLoad::Start(LoadedFile load, const std::string& path, const FileFormat& format,
                     std::function<void(LoadedFile load)> done) {
    // Shared by the reading on the load thread and the report on the window's thread, which
    // follows it.
    auto loading = std::make_shared<LoadedFile>(std::move(load));
    return job_.Start(
        [loading, path, format](const ReadProgress& progress) {
            ReadOptions options;
            options.progress = progress;
            ReadFileInto(*loading, path, format, options);
        },
        [loading, done = std::move(done)](const Message&) {
            // Every failure but giving up is in the load.
            done(std::move(*loading));
        });
}

}  // namespace orvane
