// SPDX-License-Identifier: GPL-3.0-or-later
// The load thread (see file_load.h).
#include "file_load.h"

#include <memory>

namespace orvane {

bool FileLoad::Start(LoadedFile load, const std::string& path, const FileFormat& format,
                     std::function<void(LoadedFile load)> done) {
    if (givenUp_.load() || Busy()) return false;
    serial_.fetch_add(1);
    done_.store(0);
    total_.store(0);
    // Shared by the reading on the load thread and the report on the window's thread, which
    // follows it.
    auto loading = std::make_shared<LoadedFile>(std::move(load));
    return worker_.Start(
        [this, loading, path, format] {
            ReadOptions options;
            options.progress = [this](int64_t done, int64_t total) {
                done_.store(done, std::memory_order_relaxed);
                total_.store(total, std::memory_order_relaxed);
                return !givenUp_.load();
            };
            ReadFileInto(*loading, path, format, options);
        },
        [this, loading, done = std::move(done)](const Message&) {
            // Every failure but giving up is in the load; a load given up is put nowhere.
            if (!givenUp_.load()) done(std::move(*loading));
        });
}

}  // namespace orvane
