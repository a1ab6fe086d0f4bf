/*
 * Picks the skin set for a display scale and serves that set's strip of frames, while frame sizes
 * come from set 0, scaled, and drawScale relates the two. cutOnce caches each cut strip by picture
 * file and separator.
 */
#include "imaging/ScaledStrip.h"

#include <map>
#include <utility>

namespace {

const ImageCodec& cutOnce(const PictureSets& sets, int set, std::uint32_t separator)
{
    // One thread draws; the map keeps its nodes in place, so references stay valid.
    static std::map<std::pair<const EmbeddedFile*, std::uint32_t>, ImageCodec> strips;
    const EmbeddedFile* file = sets[static_cast<std::size_t>(set)].file;
    const auto key = std::make_pair(file, separator);
    auto found = strips.find(key);
    if (found == strips.end())
        found = strips.emplace(key, cutStrip(file->bytes(), separator)).first;
    return found->second;
}

} // namespace

ScaledStrip::ScaledStrip(const PictureSets& sets, DisplayScale scale, std::uint32_t separator)
    : m_set(chooseSkinSet(scale).set)
    , m_strip(&cutOnce(sets, m_set, separator))
    , m_base(&cutOnce(sets, 0, separator))
    , m_scale(scale)
{
}

float ScaledStrip::drawScale() const
{
    // Example: a 120 DPI display drawn from a 144 DPI set gives 120 / 144 ≈ 0.83.
    return static_cast<float>(m_scale.dpi()) / static_cast<float>(kSkinSets[static_cast<std::size_t>(m_set)].dpi());
}

SIZE ScaledStrip::frameSize(int number) const
{
    return { scaled(m_base->GetFrameWidth(number), m_scale), scaled(m_base->GetFrameHeight(number), m_scale) };
}
