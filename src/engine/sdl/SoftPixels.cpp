/*
 * Blends one colour over rows of pixels and scales pictures row by row, with the same result from
 * the SSE2 path as from the plain one. BlendColour works out its addends and mask once and then
 * applies them to the rows it is given. PictureScale turns both axes into tables of steps when
 * built, which Row and Opaque then look up. Neither changes after that, so bands run by InBands
 * can share them, provided each writes its own rows and has its own scratch.
 */
#include "engine/sdl/SoftPixels.h"

#include <algorithm>
#include <cstdint>
#include <thread>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::sdl {

namespace {

// Weighting down and then across multiplies a channel by 128 * 128 = 2^14, which the shift by 14
// in Row takes off. The first product is at most 255 * 128 = 32640, so it still fits a signed
// 16-bit lane.
constexpr int kOne = 128;  // the linear scale's weights are sevenths of a bit: 0..128

// Bands smaller than this many pixels cost more to hand to a thread than to paint here.
constexpr long kPixelsPerBand = 1 << 17;
constexpr unsigned kMostBands = 8;

}  // namespace

// An addend is at most a and a cut channel at most 255 - a, so their sum never carries into the
// next lane. With a = 128, red 200 adds 200 * 128 / 255 = 100; over red 255, cut to 127, that
// gives 227.
BlendColour::BlendColour(Uint8 r, Uint8 g, Uint8 b, Uint8 a, bool withAlpha)
    : _inverse(255u - a), _keep(withAlpha ? 0xFFFFFFFFu : 0x00FFFFFFu) {
    const auto premultiplied = [a](Uint32 c) { return c * a / 255u; };
    _addRB = (premultiplied(r) << 16) | premultiplied(b);
    _addAG = (static_cast<Uint32>(a) << 16) | premultiplied(g);
}

void BlendColour::Row(Uint32* pixels, int count) const {
    int i = 0;
#if defined(__SSE2__)
    // Four pixels at a time, each channel in a 16-bit lane: the same arithmetic, lane by lane.
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
    const __m128i inverse = _mm_set1_epi16(static_cast<short>(_inverse));
    const auto lane = [](Uint32 v) { return static_cast<short>(v); };
    // Listed from the highest lane down, so that memory order is blue, green, red, alpha, as the
    // unpacked bytes lie.
    const __m128i add =
        _mm_set_epi16(lane(_addAG >> 16), lane(_addRB >> 16), lane(_addAG & 0xFFFF), lane(_addRB & 0xFFFF),
                      lane(_addAG >> 16), lane(_addRB >> 16), lane(_addAG & 0xFFFF), lane(_addRB & 0xFFFF));
    // The largest product, 255 * 255 = 65025, plus 1 and its own high byte is 65280, which still
    // fits an unsigned 16-bit lane; hence the logical shifts.
    const auto cut = [&](__m128i channels) {
        const __m128i x = _mm_mullo_epi16(channels, inverse);
        return _mm_add_epi16(_mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8),
                             add);
    };
    const __m128i keep = _mm_set1_epi32(static_cast<int>(_keep));
    for (; i + 4 <= count; i += 4) {
        auto* at = reinterpret_cast<__m128i*>(pixels + i);
        const __m128i p = _mm_loadu_si128(at);
        _mm_storeu_si128(at, _mm_and_si128(keep, _mm_packus_epi16(cut(_mm_unpacklo_epi8(p, zero)),
                                                                  cut(_mm_unpackhi_epi8(p, zero)))));
    }
#endif
    // Up to three pixels are left over here, or the whole row without SSE2.
    for (; i < count; ++i) pixels[i] = Over(pixels[i]);
}

// Maps each output pixel to its source pixels. Linear, 2 pixels to 4: the step is 32768 and the
// positions are -16384, 16384, 49152 and 81920, giving (0, 0), (0, 32), (0, 96) and (1, 0) as
// index and share.
std::vector<PictureScale::Step> PictureScale::Steps(int from, int to, bool linear) {
    std::vector<Step> steps(static_cast<std::size_t>(std::max(to, 0)));
    if (to <= 0 || from <= 0) return steps;
    const std::uint32_t step = (static_cast<std::uint32_t>(from) << 16) / static_cast<std::uint32_t>(to);
    if (!linear) {
        // Each output pixel takes the source pixel under its centre, in 16-bit fixed point.
        std::uint32_t position = step / 2;
        for (Step& s : steps) {
            s.index = std::min(static_cast<int>(position >> 16), from - 1);
            position += step;
        }
        return steps;
    }
    // The first output pixel's centre in source pixels, less half a pixel, rounded as SDL rounds it; pixels
    // before the first source pixel's centre or past the last one's take that pixel alone.
    std::int64_t position = static_cast<std::int64_t>((step + 1) / 2) - (1 << 15);
    for (Step& s : steps) {
        if (position < 0) {
            s = {0, 0};
        } else if (static_cast<int>(position >> 16) > from - 2) {
            // A share of 0 at the last pixel tells readers not to touch index + 1, which would lie
            // outside the picture.
            s = {from - 1, 0};
        } else {
            s = {static_cast<int>(position >> 16), static_cast<int>((position >> 9) & (kOne - 1))};
        }
        position += step;
    }
    return steps;
}

// The pixels are not copied: they must outlive this object, and changing their alpha later would
// make the opaque flags stale.
PictureScale::PictureScale(const Uint32* pixels, int pitch, int width, int height, int toWidth, int toHeight,
                           bool linear)
    : _pixels(pixels),
      _pitch(pitch),
      _width(width),
      _linear(linear),
      _columns(Steps(width, toWidth, linear)),
      _rows(Steps(height, toHeight, linear)),
      _opaqueRows(static_cast<std::size_t>(std::max(height, 0))) {
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(reinterpret_cast<const Uint8*>(pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * pitch);
        _opaqueRows[static_cast<std::size_t>(y)] =
            std::all_of(row, row + width, [](Uint32 p) { return p >= 0xFF000000u; });
    }
}

// Judged by whole source rows, so a see-through pixel that the scaling skips still makes this
// false. The second row is looked up only when it has a share, as the last row has none below it.
bool PictureScale::Opaque(int y) const {
    const Step& row = _rows[static_cast<std::size_t>(y)];
    return _opaqueRows[static_cast<std::size_t>(row.index)] &&
           (row.frac == 0 || _opaqueRows[static_cast<std::size_t>(row.index) + 1]);
}

void PictureScale::Row(int y, int x0, int x1, Uint32* out, std::vector<Uint64>& scratch) const {
    if (x1 <= x0) return;
    const Step& row = _rows[static_cast<std::size_t>(y)];
    const auto* first = reinterpret_cast<const Uint32*>(reinterpret_cast<const Uint8*>(_pixels) +
                                                        static_cast<std::ptrdiff_t>(row.index) * _pitch);
    if (!_linear) {
        for (int x = x0; x < x1; ++x) out[x - x0] = first[_columns[static_cast<std::size_t>(x)].index];
        return;
    }
    // Vertical first, once for each source pixel the span reads, each channel kept in 128ths (16-bit
    // lanes), then across with the fraction kept to the end, as SDL's SSE2 scaler does.
    const int from = _columns[static_cast<std::size_t>(x0)].index;
    // The last column may also need its right neighbour, except at the picture's edge, where its
    // share is 0.
    const int to = std::min(_columns[static_cast<std::size_t>(x1 - 1)].index + 1, _width - 1);
    scratch.resize(static_cast<std::size_t>(to - from + 1));
    // With no share for the second row, the first stands in for it at weight 0, so nothing is read
    // below the picture.
    const auto* second =
        row.frac == 0 ? first
                      : reinterpret_cast<const Uint32*>(reinterpret_cast<const Uint8*>(first) + _pitch);
    const auto spread = [](Uint32 p) {  // 0xAARRGGBB as four 16-bit lanes
        return (static_cast<Uint64>(p & 0xFF000000u) << 24) | (static_cast<Uint64>(p & 0x00FF0000u) << 16) |
               (static_cast<Uint64>(p & 0x0000FF00u) << 8) | (p & 0x000000FFu);
    };
    const auto up = static_cast<Uint64>(kOne - row.frac), down = static_cast<Uint64>(row.frac);
    int i = from;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i upLanes = _mm_set1_epi16(static_cast<short>(up)),
                  downLanes = _mm_set1_epi16(static_cast<short>(down));
    for (; i + 2 <= to + 1; i += 2) {
        const __m128i a =
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(first + i)), zero);
        const __m128i b =
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(second + i)), zero);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(scratch.data() + (i - from)),
                         _mm_add_epi16(_mm_mullo_epi16(a, upLanes), _mm_mullo_epi16(b, downLanes)));
    }
#endif
    for (; i <= to; ++i)
        scratch[static_cast<std::size_t>(i - from)] = spread(first[i]) * up + spread(second[i]) * down;
    const Uint64* column = scratch.data();  // source pixel i at i - from
    for (int x = x0; x < x1; ++x) {
        const Step& c = _columns[static_cast<std::size_t>(x)];
        const auto w0 = static_cast<Uint32>(kOne - c.frac), w1 = static_cast<Uint32>(c.frac);
#if defined(__SSE2__)
        const __m128i left = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(column + (c.index - from)));
        const __m128i right =
            c.frac == 0 ? zero
                        : _mm_loadl_epi64(reinterpret_cast<const __m128i*>(column + (c.index - from) + 1));
        // Left and right channels are interleaved, so each 32-bit multiply-add yields left * w0 +
        // right * w1 for one channel.
        const __m128i weights = _mm_set1_epi32(static_cast<int>((w1 << 16) | w0));
        __m128i mixed = _mm_srli_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(left, right), weights), 14);
        mixed = _mm_packs_epi32(mixed, mixed);
        out[x - x0] = static_cast<Uint32>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, mixed)));
#else
        const Uint64 left = column[c.index - from], right = c.frac == 0 ? 0 : column[c.index - from + 1];
        Uint32 pixel = 0;
        for (int shift = 0; shift < 64; shift += 16) {
            const Uint32 mixed = static_cast<Uint32>((left >> shift) & 0xFFFFu) * w0 +
                                 static_cast<Uint32>((right >> shift) & 0xFFFFu) * w1;
            // Lanes 16 bits apart land in bytes 8 bits apart, hence half the shift.
            pixel |= (mixed >> 14) << (shift / 2);
        }
        out[x - x0] = pixel;
#endif
    }
}

// Returns only once every band is painted. The calls may overlap in time, so `paint` must cope
// with running on several threads at once.
void InBands(int rows, long pixels, const std::function<void(int, int)>& paint) {
    if (rows <= 0) return;
    // A 1080 x 1920 canvas has 2073600 pixels, which asks for 15 bands before the caps below.
    // Capping at `rows` keeps a band from being empty.
    const unsigned wanted = static_cast<unsigned>(std::min<long>(pixels / kPixelsPerBand, rows));
    if (wanted <= 1) return paint(0, rows);
    // Asked once: the library reads it from the system's files each time.
    static const unsigned cores = std::thread::hardware_concurrency();
    // The core count may be reported as 0 when unknown; the lower bound turns that into one band.
    const unsigned bands = std::clamp(std::min(wanted, cores), 1u, kMostBands);
    if (bands == 1) return paint(0, rows);
    std::vector<std::thread> helpers;
    helpers.reserve(bands - 1);
    // Neighbouring bands share an edge, so no row is missed or painted twice: 10 rows in 4 bands
    // split at 0, 2, 5, 7 and 10.
    const auto edge = [&](unsigned band) { return static_cast<int>(static_cast<long>(rows) * band / bands); };
    for (unsigned band = 1; band < bands; ++band)
        helpers.emplace_back([&paint, from = edge(band), to = edge(band + 1)] { paint(from, to); });
    paint(0, edge(1));
    // The helpers hold a reference to `paint`, so they must end before this call does.
    for (std::thread& helper : helpers) helper.join();
}

}  // namespace engine::sdl
