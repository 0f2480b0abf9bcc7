/*
 * Renders texts with SDL_ttf and keeps the results by text, size, weight and colour. With a
 * renderer, Get makes a texture on first use and EndFrame destroys those left unused; without one,
 * Get keeps surfaces, which a renderer's cache takes over through Adopt along with the open fonts.
 * Open fonts go on reading the bytes FontFiles holds, so a cache keeps a share in the files behind
 * its fonts, adopted ones included.
 */
#include "engine/sdl/TextCache.h"

#include <algorithm>
#include <mutex>

#include "engine/FileRead.h"
#include "engine/platform/PathText.h"

namespace engine::sdl {

namespace {
// Changing texts (counters, timers) make new textures every frame; old ones go after 2 s unused.
constexpr std::uint64_t kKeepFrames = 120;

// Fonts open and close on SDL_ttf's one FreeType library, which takes one caller at a time; a font once
// open is used by one cache's thread only, which FreeType allows.
std::mutex& FaceLock() {
    static std::mutex lock;
    return lock;
}

void CloseFont(TTF_Font* font) {
    const std::lock_guard hold(FaceLock());
    TTF_CloseFont(font);
}
}  // namespace

std::filesystem::path FontFiles::File(bool bold) const {
    return _folder / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
}

const std::string& FontFiles::Bytes(bool bold, std::string& reason) {
    const int i = bold ? 1 : 0;
    // FreeType reads a font in small pieces; from a file that is thousands of system calls.
    std::call_once(_read[i], [&] {
        // A failed read is not tried again, and its bytes are cleared so that empty means failed.
        if (ReadFile(File(bold), FileLimit::kFont, _bytes[i], _reason[i]) != FileReadStatus::Read)
            _bytes[i].clear();
    });
    // call_once holds other callers until the first has finished reading, and nothing writes these
    // strings afterwards, so they can be read without a lock.
    reason = _reason[i];
    return _bytes[i];
}

TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path fontFolder)
    : TextCache(renderer, std::make_shared<FontFiles>(std::move(fontFolder))) {}

TextCache::TextCache(SDL_Renderer* renderer, std::shared_ptr<FontFiles> files)
    : _renderer(renderer), _files(std::move(files)) {}

TextCache::~TextCache() {
    // This body runs before the members are destroyed, so the fonts close while the bytes they
    // read from still exist.
    for (auto& [key, entry] : _texts)
        if (entry.texture.texture) SDL_DestroyTexture(entry.texture.texture);
    for (auto& [key, surface] : _surfaces) SDL_FreeSurface(surface);
    for (auto& [key, font] : _fonts)
        if (font) CloseFont(font);
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    // Clamped before the lookup, so sizes 2 and 4 share one font.
    pixelSize = std::clamp(pixelSize, 4, 1024);
    // A font that fails to open stays in the map as null and is not tried again.
    auto [it, added] = _fonts.try_emplace({pixelSize, bold}, nullptr);
    if (added) {
        std::string reason;
        const std::string& bytes = _files->Bytes(bold, reason);
        // TTF_GetError reads SDL's own error, so the log below shows why the file could not be
        // read.
        if (bytes.empty()) SDL_SetError("%s", reason.c_str());
        SDL_RWops* rw =
            bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        if (rw) {
            const std::lock_guard hold(FaceLock());
            // The 1 hands rw over to SDL_ttf, which closes it.
            it->second = TTF_OpenFontRW(rw, 1, pixelSize);
        }
        if (!it->second && !_fontMissingLogged) {
            _fontMissingLogged = true;
            SDL_Log("lootline: cannot open font %s: %s (texts stay blank)",
                    platform::Utf8Of(_files->File(bold)).c_str(), TTF_GetError());
        }
    }
    return it->second;
}

TextCache::Metrics TextCache::MetricsOf(int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    // The pixel size stands in for both, so a layout still gets usable line heights without a
    // font.
    if (!font) return {pixelSize, pixelSize};
    return {TTF_FontAscent(font), TTF_FontLineSkip(font)};
}

int TextCache::Width(const std::string& text, int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    int w = 0, h = 0;
    if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

TextCache::Texture TextCache::Get(const std::string& text, int pixelSize, bool bold, SDL_Color colour) {
    if (text.empty()) return {};
    // Alpha is fixed and left out of the key, so one text serves every opacity. Red 255, green
    // 128, blue 0 gives the key colour 0xFF8000.
    colour.a = 255;
    const Uint32 rgb = (Uint32{colour.r} << 16) | (Uint32{colour.g} << 8) | colour.b;
    if (!_renderer) {
        // Prepared ahead: only the surface (its size tells the caller what a texture would).
        auto [at, fresh] = _surfaces.try_emplace({text, pixelSize, bold, rgb}, nullptr);
        if (fresh) {
            TTF_Font* font = Font(pixelSize, bold);
            at->second = font ? TTF_RenderUTF8_Blended(font, text.c_str(), colour) : nullptr;
        }
        return at->second ? Texture{nullptr, at->second->w, at->second->h} : Texture{};
    }
    auto [it, added] = _texts.try_emplace({text, pixelSize, bold, rgb});
    // Set before the early return, so each use puts off the clean-up in EndFrame.
    it->second.used = _frame;
    if (!added) return it->second.texture;
    TTF_Font* font = Font(pixelSize, bold);
    // The entry stays behind with a null texture, so a failure is not repeated while the text
    // keeps being asked for.
    if (!font) return {};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), colour);
    if (!surface) return {};
    it->second.texture = MakeTexture(surface);
    return it->second.texture;
}

TextCache::Texture TextCache::MakeTexture(SDL_Surface* surface) {
    Texture texture;
    texture.texture = SDL_CreateTextureFromSurface(_renderer, surface);
    texture.w = surface->w;
    texture.h = surface->h;
    SDL_FreeSurface(surface);
    if (texture.texture) SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void TextCache::Adopt(TextCache& prepared) {
    // The adopted fonts read from the prepared cache's files: those stay with them, and serve this
    // cache's own fonts too while it has none yet.
    if (prepared._files != _files) {
        // Replacing _files could free bytes that open fonts still read, so it happens only while
        // there are no fonts. Otherwise the other files are kept alongside, once however many
        // prepared caches share them.
        if (_fonts.empty())
            _files = prepared._files;
        else if (std::find(_adoptedFiles.begin(), _adoptedFiles.end(), prepared._files) ==
                 _adoptedFiles.end())
            _adoptedFiles.push_back(prepared._files);
    }
    for (auto& [key, font] : prepared._fonts) {
        if (const auto [at, added] = _fonts.try_emplace(key, font); !added && font) CloseFont(font);
    }
    // The open fonts belong to this cache now; left in the map, they would be closed again by the
    // other's destructor.
    prepared._fonts.clear();
    for (auto& [key, surface] : prepared._surfaces) {
        if (!surface) continue;
        auto [at, added] = _texts.try_emplace(key);
        if (added) {
            at->second.texture = MakeTexture(surface);
            at->second.used = _frame;
        } else {
            SDL_FreeSurface(surface);
        }
    }
    prepared._surfaces.clear();
}

void TextCache::EndFrame() {
    ++_frame;
    if (_frame % 60 != 0) return;
    for (auto it = _texts.begin(); it != _texts.end();) {
        // Checked every 60 frames: a text last used in frame 10 is 110 frames old at 120 and
        // stays, and goes at 180.
        if (_frame - it->second.used > kKeepFrames) {
            if (it->second.texture.texture) SDL_DestroyTexture(it->second.texture.texture);
            it = _texts.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
