#pragma once

#include <windows.h>

#include <cstdint>

#include "core/DisplayScale.h"
#include "imaging/ImageCodec.h"
#include "imaging/SkinPictures.h"

// One strip of the skin pictures at a display scale: its frames come from the set
// chooseSkinSet names, and each is meant to be drawn at its 1x size scaled, so a set above
// the scale is drawn down to it. Strips are cut once per picture and set, when first asked.
class ScaledStrip {
public:
    ScaledStrip(const PictureSets& sets, DisplayScale scale,
        std::uint32_t separator = ImageCodec::kDefaultSeparator);

    const ImageCodec& strip() const { return *m_strip; }
    // The frame's encoded picture; empty out of range.
    ByteArray frame(int number) const { return m_strip->GetFrame(number); }
    // The size the frame is drawn at: its 1x size scaled.
    SIZE frameSize(int number) const;
    // How much the frames are enlarged or reduced to land at the scale: 1 where a set was
    // drawn for it.
    float drawScale() const;

private:
    int m_set;
    const ImageCodec* m_strip;
    const ImageCodec* m_base;
    DisplayScale m_scale;
};
