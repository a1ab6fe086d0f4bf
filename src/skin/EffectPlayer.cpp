/*
 * Plays a frame list onto a layered window. The constructor copies the window's picture. play
 * sizes one reusable frame surface for the largest frame plus the margin. For each frame, it then
 * draws the picture in that frame's look, pushes it through updateLayered with the frame's alpha
 * and rectangle, reports to the observer and sleeps. The observer and the sleep switch are
 * process-wide and shared by every player.
 */
#include "skin/EffectPlayer.h"

#include <algorithm>

#include "drawing/Bitmap.h"
#include "drawing/Graphics.h"
#include "drawing/LayeredDrawing.h"
#include "imaging/SkinPictures.h"
#include "skin/TurnProjection.h"

namespace {

// The light streak's picture is 7 pixels high at 96 DPI.
constexpr int kStreakHeight = 7;

EffectPlayer::FrameObserver& frameObserver()
{
    static EffectPlayer::FrameObserver observer;
    return observer;
}

bool g_sleepsSkipped = false;

// GdiFlush runs first, so GDI drawing still queued reaches the bits before they are read or
// written directly.
PixelView pixelsOf(const Surface& surface)
{
    GdiFlush();
    return { surface.bits(), surface.width(), surface.height() };
}

}  // namespace

void EffectPlayer::setFrameObserver(FrameObserver observer)
{
    frameObserver() = std::move(observer);
}

void EffectPlayer::setSleepsSkipped(bool skipped)
{
    g_sleepsSkipped = skipped;
}

EffectPlayer::EffectPlayer(const Surface& picture, int margin, DisplayScale scale)
    : m_picture(picture.width(), picture.height())
    , m_margin(margin)
    , m_scale(scale)
{
    // If the picture surface could not be made, it stays empty, and drawFrame then draws nothing.
    if (m_picture)
        BitBlt(m_picture.dc(), 0, 0, picture.width(), picture.height(), picture.dc(), 0, 0, SRCCOPY);
}

void EffectPlayer::play(HWND window, const std::vector<EffectFrame>& frames)
{
    int width = 0;
    int height = 0;
    for (const EffectFrame& frame : frames) {
        width = std::max(width, frame.rect.width);
        height = std::max(height, frame.rect.height);
    }
    // Sizing once for the largest frame keeps the surface from being remade partway through the
    // effect.
    ensureFrameSize(width, height);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const EffectFrame& frame = frames[i];
        const EffectRect& rect = frame.rect;
        // A frame that draws nothing is not shown, but its wait still runs. The observer counts
        // frames from 1.
        if (drawFrame(frame)) {
            LayeredPlacement placement;
            placement.alpha = frame.alpha;
            placement.target = RECT { rect.x, rect.y, rect.x + rect.width, rect.y + rect.height };
            updateLayered(window, m_frame.dc(), placement);
            if (frameObserver())
                frameObserver()(static_cast<int>(i) + 1, frame, m_frame);
        }
        if (!g_sleepsSkipped && frame.sleepMs > 0)
            Sleep(static_cast<DWORD>(frame.sleepMs));
    }
}

void EffectPlayer::ensureFrameSize(int width, int height)
{
    // The surface only grows. A 200 × 100 picture with margin 24 and a 149 × 99 frame needs 224 ×
    // 124, and later smaller requests return at once.
    width = std::max(width, m_picture.width()) + m_margin;
    height = std::max(height, m_picture.height()) + m_margin;
    if (m_frame.width() >= width && m_frame.height() >= height)
        return;
    m_frame = Surface(std::max(width, m_frame.width()), std::max(height, m_frame.height()));
    // The default mode (BLACKONWHITE) ANDs the pixels a shrink drops into those it keeps,
    // which darkens the picture: the success box, mean red, green, blue 224, 231, 235, shrinks
    // to 205, 211, 217 at 30 % (the zoom's first frame) and 177, 179, 187 at 10 %. This mode
    // keeps it within 3 of the original at either size.
    if (m_frame)
        SetStretchBltMode(m_frame.dc(), COLORONCOLOR);
}

const Surface& EffectPlayer::drawFrame(const EffectFrame& frame)
{
    static const Surface kNone;
    const int width = frame.rect.width;
    const int height = frame.rect.height;
    // An empty or negative frame, or a missing picture, returns the empty surface, which play
    // skips.
    if (width <= 0 || height <= 0 || !m_picture)
        return kNone;
    ensureFrameSize(width, height);
    if (!m_frame)
        return kNone;
    switch (frame.look) {
    case FrameLook::Stretched:
        StretchBlt(
            m_frame.dc(), 0, 0, width, height, m_picture.dc(), 0, 0, m_picture.width(), m_picture.height(), SRCCOPY);
        break;
    case FrameLook::Blended:
        // Blending over the frame before would keep it where the picture is transparent.
        m_frame.clear();
        alphaBlend(m_frame.dc(), 0, 0, width, height, m_picture.dc(), 0, 0, m_picture.width(), m_picture.height(), 255);
        break;
    case FrameLook::Streak:
        drawStreak(frame);
        break;
    case FrameLook::Turned:
        drawTurned(frame);
        break;
    }
    return m_frame;
}

void EffectPlayer::drawStreak(const EffectFrame& frame)
{
    // The streak picture is loaded once, on first use, from the set chosen for this player's
    // scale.
    if (!m_streak)
        m_streak.LoadFromBytes(kLightStreakSets[static_cast<std::size_t>(chooseSkinSet(m_scale).set)].file->bytes());
    // Multiplying by 0x01010101 repeats the clamped alpha in all four bytes, which is the
    // premultiplied form of white at that alpha.
    const auto white = static_cast<std::uint32_t>(std::clamp(frame.whiteAlpha, 0, 255)) * 0x01010101u;
    GdiFlush();
    std::fill(m_frame.bits(), m_frame.bits() + static_cast<std::size_t>(m_frame.width()) * m_frame.height(), white);
    // GDI+ draws straight into the frame's pixels: through a device context Wine takes
    // several times as long.
    Bitmap canvas;
    Graphics graphics;
    // If the streak picture or the GDI+ setup fails, the frame stays plain translucent white.
    if (!m_streak
        || !canvas.CreateFromScan0(m_frame.width(), m_frame.height(), m_frame.width() * 4, PixelFormat32bppPARGB,
            reinterpret_cast<std::uint8_t*>(m_frame.bits()))
        || !graphics.GetImageGraphicsContext(canvas))
        return;
    graphics.DrawImage(m_streak, frame.streakLeft, frame.streakTop, static_cast<float>(frame.streakWidth),
        static_cast<float>(scaled(kStreakHeight, m_scale)));
    graphics.Flush(flat::FlushIntentionSync);
}

void EffectPlayer::drawTurned(const EffectFrame& frame)
{
    // Clearing first keeps an earlier frame's pixels from showing outside the mapped picture.
    m_frame.clear();
    PixelView target = pixelsOf(m_frame);
    mapPicture(target, pixelsOf(m_picture), turnedCorners(frame.rect.width, frame.rect.height, frame.angle));
}
