#pragma once
// TextCache: DejaVu fonts by pixel size and weight, and text textures in their colour. Made without
// a renderer it keeps the rendered surfaces instead, for a renderer's cache to adopt (texts prepared on
// another thread while the display opens).
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

namespace engine::sdl {

// The two font files, regular and bold, each read once by whichever thread first asks, for every cache
// made with them: each size of a face opens from these bytes.
class FontFiles {
public:
    explicit FontFiles(std::filesystem::path folder) : _folder(std::move(folder)) {}
    // The file's bytes; empty, with `reason` saying why, when it cannot be read.
    const std::string& Bytes(bool bold, std::string& reason);
    std::filesystem::path File(bool bold) const;

private:
    std::filesystem::path _folder;
    std::once_flag _read[2];
    std::string _bytes[2], _reason[2];
};

class TextCache {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;  // null for empty text or a missing font
        int w = 0, h = 0;                // pixels
    };
    struct Metrics {
        int ascent = 0, lineSkip = 0;  // pixels
    };

    // Needs TTF_Init; a cache without `renderer` may be filled on another thread than the one drawing,
    // beside other such caches on threads of their own.
    TextCache(SDL_Renderer* renderer, std::filesystem::path fontFolder);
    TextCache(SDL_Renderer* renderer, std::shared_ptr<FontFiles> files);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The text in `colour` (its alpha is the drawing's): a texture drawn without colour modulation takes
    // the software renderer's fast blit, several times faster than a white one tinted as it is drawn.
    Texture Get(const std::string& text, int pixelSize, bool bold, SDL_Color colour);
    int Width(const std::string& text, int pixelSize, bool bold);
    Metrics MetricsOf(int pixelSize, bool bold);
    // Frees texts unused for a while; call once a frame.
    void EndFrame();
    // Takes the fonts and the rendered texts of a cache made without a renderer (which is left empty);
    // what this cache has already stays as it is.
    void Adopt(TextCache& prepared);

private:
    TTF_Font* Font(int pixelSize, bool bold);
    // A texture of `surface`, which it frees.
    Texture MakeTexture(SDL_Surface* surface);
    struct Entry {
        Texture texture;
        std::uint64_t used = 0;
    };

    SDL_Renderer* _renderer;
    std::shared_ptr<FontFiles> _files;
    std::map<std::pair<int, bool>, TTF_Font*> _fonts;
    std::vector<std::shared_ptr<FontFiles>> _adoptedFiles;   // other files adopted fonts read from
    using Key = std::tuple<std::string, int, bool, Uint32>;  // the text, its size, weight and colour
    std::map<Key, Entry> _texts;
    std::map<Key, SDL_Surface*> _surfaces;  // without a renderer
    std::uint64_t _frame = 0;
    bool _fontMissingLogged = false;
};

}  // namespace engine::sdl
