// Loaded pictures by asset name. Without a drawing device (pure logic tests) it still
// knows the size of PNG files, read from their header, so layouts come out the same.
//
// What shows a picture holds it (TextureHold: sprites, labels, particle systems), and a
// picture is decoded when its first holder is made - while a screen is built, in its
// loading scene or before its transition, never on a frame in the middle of play. When a
// screen is gone the director lets go of every picture nobody holds any more.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "backend/RenderDevice.h"

namespace eng {

class TextureCache {
public:
    static TextureCache& instance();
    void setDevice(RenderDevice* device);
    RenderDevice* device() const { return device_; }

    // The texture of an asset picture; id 0 and size 0 when it cannot be loaded
    // (reported once as a missing asset).
    TextureInfo get(const std::string& assetName);
    bool has(const std::string& assetName);
    void clear();

    void hold(const std::string& assetName);
    void drop(const std::string& assetName);
    // Frees the decoded pictures that nothing holds; returns how many.
    int releaseUnused();
    // Pixels decoded now, in bytes (four a pixel), and the pictures they belong to.
    size_t decodedBytes() const;
    std::vector<std::string> decodedNames() const;
    // The asset name of a decoded picture's texture id ("" for text and unknown ids).
    std::string nameOf(int textureId) const;

private:
    struct Entry {
        TextureInfo info;
        bool loaded = false;
        int holds = 0;
    };
    RenderDevice* device_ = nullptr;
    std::map<std::string, Entry> textures_;
};

// A hold on one cached picture, decoding it when made; copies hold it too.
class TextureHold {
public:
    TextureHold() = default;
    explicit TextureHold(std::string assetName);
    TextureHold(const TextureHold& o) : TextureHold(o.name_) {}
    TextureHold(TextureHold&& o) noexcept : name_(std::move(o.name_)) { o.name_.clear(); }
    TextureHold& operator=(TextureHold o) noexcept {
        std::swap(name_, o.name_);
        return *this;
    }
    ~TextureHold();

    const std::string& name() const { return name_; }
    TextureInfo info() const;

private:
    std::string name_;
};

// Width and height from a PNG or JPEG header, or false.
bool readImageSize(const std::string& path, int& width, int& height);

}  // namespace eng
