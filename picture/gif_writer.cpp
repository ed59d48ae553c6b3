// SPDX-License-Identifier: GPL-3.0-or-later
// Animated GIF through giflib (see gif_writer.h).
#include "gif_writer.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "core/message.h"

namespace orvane {

namespace {

// The colours every board shows, in the global colour map; a frame with other colours (bodies')
// carries a colour map of its own.
constexpr Pixel kGlobalColors[8] = {
    0xFFFFFF, kDesktopBackgroundRgb, 0x0000FF, kGridLinePixel, 0xF0F0F0, 0x000000, 0x000080,
    0xFF0000};

// The write callback handed to giflib, which passes back the Output given to EGifOpen as its user
// data. It is a template because Output is private to GifAnimation: the constructor can name the
// type, this free function cannot.
template <class Output>
int Append(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<Output*>(gif->UserData);
    try {
        out->bytes.append(reinterpret_cast<const char*>(data), static_cast<size_t>(length));
    } catch (const std::bad_alloc&) {
        out->outOfMemory = true;
        // A count short of length tells giflib that the write failed; Fail then finds outOfMemory
        // set and throws bad_alloc.
        return 0;
    }
    return length;
}

struct MapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColorMap = std::unique_ptr<ColorMapObject, MapDeleter>;

ColorMap MakeMap(const std::vector<Pixel>& colors) {
    int size = 2;
    while (size < static_cast<int>(colors.size())) size *= 2;
    std::vector<GifColorType> entries(static_cast<size_t>(size), GifColorType{0, 0, 0});
    for (size_t i = 0; i < colors.size(); ++i)
        entries[i] = {static_cast<GifByteType>(colors[i] >> 16),
                      static_cast<GifByteType>(colors[i] >> 8),
                      static_cast<GifByteType>(colors[i])};
    ColorMap map(GifMakeMapObject(size, entries.data()));
    if (!map) throw std::bad_alloc();
    return map;
}

// The squared distance over the three colour bytes, at most 3 * 255 * 255 = 195075; the root is
// not needed to compare distances.
int Distance(Pixel a, Pixel b) {
    int sum = 0;
    for (int shift : {0, 8, 16}) {
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        sum += d * d;
    }
    return sum;
}

// The palette of one frame's rectangle: the global colours when they suffice, else up to 256 of
// the rectangle's own colours in the order met, the rest drawn as the nearest of those.
class Palette {
public:
    Palette(const std::vector<Pixel>& frame, int64_t stride, int64_t left, int64_t top,
            int64_t width, int64_t height) {
        bool global = true;
        for (int64_t y = top; y < top + height; ++y)
            for (int64_t x = left; x < left + width; ++x) {
                const Pixel p = frame[static_cast<size_t>(y * stride + x)];
                if (index_.count(p)) continue;
                if (colors_.size() < 256) {
                    index_[p] = static_cast<GifPixelType>(colors_.size());
                    colors_.push_back(p);
                } else {
                    index_[p] = Nearest(p);
                }
                global = global && std::find(std::begin(kGlobalColors), std::end(kGlobalColors),
                                             p) != std::end(kGlobalColors);
            }
        if (!global) return;
        colors_.assign(std::begin(kGlobalColors), std::end(kGlobalColors));
        index_.clear();
        for (size_t i = 0; i < colors_.size(); ++i)
            index_[colors_[i]] = static_cast<GifPixelType>(i);
        local_ = false;
    }

    bool Local() const { return local_; }
    const std::vector<Pixel>& Colors() const { return colors_; }
    GifPixelType IndexOf(Pixel p) {
        // Neighbouring pixels are often equal, so the last answer is kept to spare a map lookup.
        // The pixel must come from the rectangle given to the constructor, or at() throws.
        if (p != last_) {
            last_ = p;
            lastIndex_ = index_.at(p);
        }
        return lastIndex_;
    }

private:
    GifPixelType Nearest(Pixel p) const {
        size_t best = 0;
        for (size_t i = 1; i < colors_.size(); ++i)
            if (Distance(p, colors_[i]) < Distance(p, colors_[best])) best = i;
        return static_cast<GifPixelType>(best);
    }

    std::vector<Pixel> colors_;
    std::unordered_map<Pixel, GifPixelType> index_;
    bool local_ = true;
    Pixel last_ = 0xFFFFFFFF;  // no pixel has this value: the high byte is always 0
    GifPixelType lastIndex_ = 0;
};

}  // namespace

int32_t GifDelayCentiseconds(int64_t milliseconds) {
    // Adding 5 rounds to the nearest hundredth: 25 ms gives 3, while 14 ms gives 1 and is raised
    // to 2. The upper bound is the largest value of the format's 16-bit delay field.
    return static_cast<int32_t>(std::clamp<int64_t>((milliseconds + 5) / 10, 2, 65535));
}

GifAnimation::GifAnimation(int64_t width, int64_t height, int32_t delayCentiseconds, size_t byteCap)
    : width_(width), height_(height), delay_(delayCentiseconds), cap_(byteCap) {
    if (width < 1 || height < 1 || width > kMaxGifSide || height > kMaxGifSide)
        throw MessageError(Message(MessageKey::GifFrameTooLarge, {width, height, kMaxGifSide}));
    int error = 0;
    gif_ = EGifOpen(&out_, Append<Output>, &error);
    if (!gif_) Fail(error);
    EGifSetGifVersion(gif_, true);
    const ColorMap global = MakeMap({std::begin(kGlobalColors), std::end(kGlobalColors)});
    Check(EGifPutScreenDesc(gif_, static_cast<int>(width), static_cast<int>(height), 8, 0,
                            global.get()));
    // Repeated without end.
    const GifByteType loop[3] = {1, 0, 0};
    Check(EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE));
    Check(EGifPutExtensionBlock(gif_, 11, "NETSCAPE2.0"));
    Check(EGifPutExtensionBlock(gif_, 3, loop));
    Check(EGifPutExtensionTrailer(gif_));
    current_.resize(static_cast<size_t>(width * height));
}

GifAnimation::~GifAnimation() {
    // Finish sets gif_ to null, so this closes only an animation that was abandoned; the error is
    // dropped because a destructor must not throw.
    if (gif_) EGifCloseFile(gif_, nullptr);
}

void GifAnimation::Fail(int error) const {
    if (out_.outOfMemory) throw std::bad_alloc();
    const char* reason = GifErrorString(error);
    throw MessageError(Message(MessageKey::GifFailed,
                               {reason ? MessageArg(reason)
                                       : MessageArg(Message(MessageKey::GifErrorCode, {error}))}));
}

void GifAnimation::Check(int result) const {
    if (result == GIF_ERROR) Fail(gif_->Error);
}

bool GifAnimation::AddFrame(const RowSource& rows) {
    if (full_ || !gif_) return false;
    for (int64_t y = 0; y < height_; ++y) rows(y, current_.data() + y * width_);

    // The rectangle that differs from the frame before; an unchanged frame still takes its time,
    // as one pixel drawn again.
    int64_t left = 0, top = 0, right = width_, bottom = height_;
    if (!previous_.empty()) {
        // The rectangle starts inside out and grows with each differing pixel; right and bottom
        // are exclusive. Changes at (3, 5) and (7, 6) give left 3, top 5, right 8, bottom 7, a
        // frame of 5 by 2.
        left = width_, top = height_, right = 0, bottom = 0;
        for (int64_t y = 0; y < height_; ++y) {
            const Pixel* now = current_.data() + y * width_;
            const Pixel* before = previous_.data() + y * width_;
            for (int64_t x = 0; x < width_; ++x) {
                if (now[x] == before[x]) continue;
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
        }
        // Any differing pixel makes right at least 1, so 0 means that nothing changed.
        if (right == 0) left = top = 0, right = bottom = 1;
    }
    // giflib's output lands directly in out_.bytes, so this length is where the new frame starts,
    // and a frame that passes the cap can be cut off whole.
    const size_t mark = out_.bytes.size();
    PutFrame(left, top, right - left, bottom - top);
    if (out_.bytes.size() > cap_) {
        out_.bytes.resize(mark);
        full_ = true;
        return false;
    }
    // The accepted frame becomes the one to compare with, and the older buffer is reused for the
    // next. Only after the first frame is that buffer empty and in need of a size.
    previous_.swap(current_);
    if (current_.empty()) current_.resize(previous_.size());
    ++frames_;
    return true;
}

void GifAnimation::PutFrame(int64_t left, int64_t top, int64_t width, int64_t height) {
    Palette palette(current_, width_, left, top, width, height);
    GraphicsControlBlock control{};
    // Each frame must stay on screen beneath the next, because pixels outside the next rectangle
    // are not stored again.
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = delay_;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    // The control block applies to the image that follows it, so it goes before the image
    // descriptor.
    Check(EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, 4, extension));

    const ColorMap local = palette.Local() ? MakeMap(palette.Colors()) : ColorMap();
    Check(EGifPutImageDesc(gif_, static_cast<int>(left), static_cast<int>(top),
                           static_cast<int>(width), static_cast<int>(height), false, local.get()));
    std::vector<GifPixelType> line(static_cast<size_t>(width));
    for (int64_t y = top; y < top + height; ++y) {
        const Pixel* row = current_.data() + y * width_ + left;
        for (int64_t x = 0; x < width; ++x) line[static_cast<size_t>(x)] = palette.IndexOf(row[x]);
        Check(EGifPutLine(gif_, line.data(), static_cast<int>(width)));
    }
}

std::string GifAnimation::Finish() {
    if (gif_) {
        GifFileType* gif = gif_;
        // Cleared before closing, so that the destructor does not close the file a second time if
        // Fail throws, and AddFrame refuses frames from here on.
        gif_ = nullptr;
        int error = 0;
        if (EGifCloseFile(gif, &error) == GIF_ERROR) Fail(error);
    }
    // The bytes are handed over only after closing, which writes the end of the file.
    return std::move(out_.bytes);
}

}  // namespace orvane
